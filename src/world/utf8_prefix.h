#pragma once

#include <cstddef>
#include <string_view>

namespace isles {

// Lengths in the game's texts count bytes of UTF-8; these cuts round them to whole characters.

/// The longest start of `text` of at most `bytes` bytes that ends between two characters.
std::string_view utf8PrefixWithin(std::string_view text, std::size_t bytes);

/// The shortest start of `text` of at least `bytes` bytes that ends between two characters; the whole text when it is
/// shorter.
std::string_view utf8PrefixCovering(std::string_view text, std::size_t bytes);

} // namespace isles
