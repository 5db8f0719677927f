#pragma once

#include <cstdint>
#include <span>

namespace isles::art {

// A small seeded source of its own, so a picture is the same on every machine and every run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    double uniform(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double p) { return unit() < p; }
    int below(int n) { return static_cast<int>(unit() * n); }

    template <typename T>
    const T& pick(std::span<const T> choices) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
    }

private:
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};

} // namespace isles::art
