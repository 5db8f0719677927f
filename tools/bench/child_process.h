#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace isles {

/// What a part of the benchmark, run as a process of its own, told and used.
struct ChildReport {
    /// When it was started, on the steady clock.
    std::int64_t started = 0;
    /// Its lines of standard output, by their first word.
    std::multimap<std::string, std::string> lines;
    /// The most memory it held at once, in megabytes.
    double peakMegabytes = 0;
    /// Its processor time, in seconds.
    double cpuSeconds = 0;

    /// The rest of the first line that begins with `key`; throws std::runtime_error if there is none.
    std::string value(const std::string& key) const;
    double number(const std::string& key) const { return std::stod(value(key)); }
};

/// Starts the program with `arguments`, waits for its end, and throws std::runtime_error if it failed.
ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments);

/// The memory the process holds now, in megabytes.
double residentMegabytes();

} // namespace isles
