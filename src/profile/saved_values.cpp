/*
 * Turns saved texts into numbers and flags without trusting the files. The loaders hand
 * loadChecked a parser and a description of what it accepts; a refused text goes to reportBadValue
 * and the key's default is parsed instead, so that default must itself pass the same parser.
 */
#include "profile/saved_values.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace isles {

std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t largest) {
    // The digit check refuses signs, spaces and trailing letters, which from_chars alone would
    // partly accept: "-5" and "12x" give none.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits too many for 64 bits come back as an error, not a wrapped number.
    if (error != std::errc{} || number > largest)
        return std::nullopt;
    return number;
}

namespace {

/// The start of a saved text, fit for one line of the console however the file was damaged.
std::string shown(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string line;
    // Control characters, line breaks included, become '?', so a damaged text stays on its line.
    for (const char c : text.substr(0, longest))
        line += c >= ' ' && c != '\x7f' ? c : '?';
    return text.size() > longest ? line + "..." : line;
}

} // namespace

void reportBadValue(Console& console, std::string_view key, std::string_view text, std::string_view expected) {
    console.print(fmt::format("{} holds \"{}\", which is not {}; it counts as \"{}\"", key, shown(text), expected,
                              SaveStore::defaultValue(key)));
}

std::int64_t loadWholeNumber(SaveStore& store, const std::string& key, std::int64_t largest) {
    return loadChecked(
        store, key, [largest](std::string_view text) { return parseWholeNumber(text, largest); },
        fmt::format("a whole number from 0 to {}", largest));
}

bool loadFlag(SaveStore& store, const std::string& key) {
    return loadChecked(
        store, key,
        [](std::string_view text) {
            const auto number = parseWholeNumber(text);
            // "0" and "000" are false, "7" is true; "yes" is refused.
            return number ? std::optional<bool>(*number != 0) : std::nullopt;
        },
        "a flag");
}

} // namespace isles
