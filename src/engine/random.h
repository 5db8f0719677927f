#pragma once

#include <cstdint>
#include <random>

namespace isles {

/// The game's one source of chance.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform whole number from `low` to `high`, both included.
    virtual int between(int low, int high) = 0;
};

/// Gives the same numbers for the same seed with every standard library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : bits(seed) {}

    int between(int low, int high) override;

private:
    std::mt19937_64 bits;
};

} // namespace isles
