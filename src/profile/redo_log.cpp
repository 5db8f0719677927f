/*
 * Writes a batch as one text and reads it back. Because the lengths come first, keys and values
 * may hold blanks, line breaks or even the end mark: "bomb.data" with "5" becomes "9 1", a line
 * break, "bomb.data5" and another line break.
 */
#include "profile/redo_log.h"

#include <charconv>

#include <fmt/format.h>

namespace isles {
namespace {

constexpr std::string_view endMark = "end\n";

/// Takes a whole number and the character after it off the front of `text`.
std::optional<std::size_t> takeNumber(std::string_view& text, char after) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end of the text is tested before the character there is read.
    if (error != std::errc{} || end == text.data() || end == text.data() + text.size() || *end != after)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return number;
}

std::optional<std::string_view> take(std::string_view& text, std::size_t length) {
    // Without this test substr would quietly return a shorter piece from a log that was cut off.
    if (text.size() < length)
        return std::nullopt;
    const auto taken = text.substr(0, length);
    text.remove_prefix(length);
    return taken;
}

} // namespace

std::string writeRedoLog(const SaveBatch& change) {
    std::string log;
    for (const auto& [key, text] : change.changes())
        log += fmt::format("{} {}\n{}{}\n", key.size(), text.size(), key, text);
    return log.append(endMark);
}

std::optional<SaveBatch> readRedoLog(std::string_view text) {
    SaveBatch change;
    // The mark must be all that is left, so a log without it, or with text after it, gives
    // nothing.
    while (text != endMark) {
        const auto keyLength = takeNumber(text, ' ');
        // Each step runs only if the one before succeeded, so a single test of the last value
        // covers all four.
        const auto textLength = keyLength ? takeNumber(text, '\n') : std::nullopt;
        const auto key = textLength ? take(text, *keyLength) : std::nullopt;
        const auto value = key ? take(text, *textLength) : std::nullopt;
        if (!value || key->empty() || !text.starts_with('\n'))
            return std::nullopt;
        text.remove_prefix(1);
        change.set(std::string(*key), std::string(*value));
    }
    return change;
}

} // namespace isles
