/*
 * Rounds a byte count to whole characters by stepping off continuation bytes, backwards or
 * forwards.
 */
#include "world/utf8_prefix.h"

#include <algorithm>

namespace isles {
namespace {

// In UTF-8, each byte after a character's first has 10 as its top two bits.
bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string_view utf8PrefixWithin(std::string_view text, std::size_t bytes) {
    std::size_t end = std::min(bytes, text.size());
    // Cutting the three bytes of "aé" at 2 would split the "é", so the end steps back to 1;
    // utf8PrefixCovering goes on to 3.
    while (end > 0 && end < text.size() && continuesACharacter(text[end]))
        --end;
    return text.substr(0, end);
}

std::string_view utf8PrefixCovering(std::string_view text, std::size_t bytes) {
    std::size_t end = std::min(bytes, text.size());
    while (end < text.size() && continuesACharacter(text[end]))
        ++end;
    return text.substr(0, end);
}

} // namespace isles
