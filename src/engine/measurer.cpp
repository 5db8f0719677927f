/*
 * Measures and wraps texts of several lines on top of `lineSize`, which a subclass supplies.
 */
#include "engine/measurer.h"

#include <algorithm>

namespace isles {

Size Measurer::textSize(std::string_view text, Font font, double fontSize) {
    Size size;
    // With `<=`, an empty text still counts as one line, and "a\n" as two, the second empty.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const Size line = lineSize(text.substr(start, end - start), font, fontSize);
        size = {std::max(size.width, line.width), size.height + line.height};
        start = end + 1;
    }
    return size;
}

std::string Measurer::wrap(std::string text, Font font, double fontSize, double width) {
    std::size_t lineStart = 0;
    for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        const std::size_t wordEnd = std::min(text.find(' ', blank + 1), text.size());
        // Measures up to the end of the next word; if that is too wide, the blank before the word
        // becomes the break. A single word is never split.
        if (textSize(std::string_view(text).substr(lineStart, wordEnd - lineStart), font, fontSize).width > width) {
            text[blank] = '\n';
            lineStart = blank + 1;
        }
    }
    return text;
}

} // namespace isles
