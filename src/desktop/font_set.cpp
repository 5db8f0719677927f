/*
 * Opens the fonts once and resizes those same faces on demand, for painting and measuring alike. A
 * pointer from at() therefore keeps its size only until the same face is asked for at another.
 */
#include "desktop/font_set.h"

#include <stdexcept>

namespace isles {
namespace {

/// Letters are measured large and scaled down, so that small sizes keep their share of width.
constexpr int measuringPixels = 100;

// Indexed by the value of Font, so the order must follow that enum, and there must be a file for
// each of FontSet's faces.
constexpr std::array fontFiles{"fonts/AveriaSerifGWF-Regular.ttf", "fonts/LeagueSpartan-Black.otf"};

} // namespace

const char* fontFile(Font font) {
    return fontFiles.at(static_cast<std::size_t>(font));
}

FontSet::FontSet(const AssetFiles& assets) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error("Cannot start the font renderer: " + sdlError());
    for (std::size_t index = 0; index < faces.size(); ++index) {
        faces[index].font.reset(TTF_OpenFont(assets.path(fontFiles[index]).c_str(), measuringPixels));
        if (!faces[index].font)
            throw std::runtime_error(std::string("Cannot read the font ") + fontFiles[index] + ": " + sdlError());
        faces[index].pixels = measuringPixels;
    }
}

TTF_Font* FontSet::at(Font font, int pixels) {
    Face& face = faces[static_cast<std::size_t>(font)];
    if (face.pixels != pixels) {
        TTF_SetFontSize(face.font.get(), pixels);
        face.pixels = pixels;
    }
    return face.font.get();
}

Size FontMeasurer::lineSize(std::string_view line, Font font, double fontSize) {
    TTF_Font* face = fonts.at(font, measuringPixels);
    const double share = fontSize / measuringPixels;
    int width = 0;
    int height = 0;
    if (!line.empty())
        TTF_SizeUTF8(face, std::string(line).c_str(), &width, &height);
    return {width * share, TTF_FontHeight(face) * share};
}

} // namespace isles
