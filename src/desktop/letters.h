#pragma once

#include "desktop/sdl_types.h"

#include <string>

namespace isles {

/// A text's lines, parted by '\n' and set flush left, in white on a transparent picture, with a black edge of
/// `edge` pixels around the letters if it is not 0. Nothing if there is no memory for the picture.
SurfacePointer renderLetters(TTF_Font* font, const std::string& text, int edge);

} // namespace isles
