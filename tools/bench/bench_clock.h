#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace isles {

/// The steady clock is the same for every process of the machine, so a child can tell its parent when it drew.
inline std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Durations of frames, in milliseconds.
class FrameTimes {
public:
    void add(std::int64_t nanoseconds) { times.push_back(static_cast<double>(nanoseconds) / 1e6); }

    /// All of them, between blanks, and back.
    std::string text() const {
        std::ostringstream out;
        for (const double time : times)
            out << time << ' ';
        return out.str();
    }
    void addText(const std::string& text) {
        std::istringstream in(text);
        for (double time = 0; in >> time;)
            times.push_back(time);
    }

    std::size_t count() const { return times.size(); }
    double median() const { return quantile(0.5); }
    double worst() const { return times.empty() ? 0 : *std::ranges::max_element(times); }
    /// The share of frames that took at most `limit` milliseconds.
    double shareWithin(double limit) const {
        if (times.empty())
            return 1;
        return static_cast<double>(std::ranges::count_if(times, [&](double time) { return time <= limit; })) /
               static_cast<double>(times.size());
    }
    double quantile(double share) const {
        if (times.empty())
            return 0;
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
        return sorted[index];
    }

private:
    std::vector<double> times;
};

} // namespace isles
