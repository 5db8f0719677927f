#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>

namespace isles {

enum class Font { corbenRegular, impact };

/// Knows how large pictures and texts are, in points.
class Measurer {
public:
    virtual ~Measurer() = default;

    virtual Size imageSize(const std::string& file) = 0;

    /// The size of one line. An empty line has no width but its full height.
    virtual Size lineSize(std::string_view line, Font font, double fontSize) = 0;

    /// The size of a text whose lines are parted by '\n'.
    Size textSize(std::string_view text, Font font, double fontSize);

    /// Turns blanks into line ends so that no line of several words is wider than `width`.
    std::string wrap(std::string text, Font font, double fontSize, double width);
};

} // namespace isles
