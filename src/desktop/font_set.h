#pragma once

#include "desktop/asset_files.h"
#include "engine/measurer.h"

#include <array>

namespace isles {

/// The file of a typeface, under the assets' folder.
const char* fontFile(Font font);

/// The game's two typefaces, read from the assets' fonts folder.
class FontSet {
public:
    /// Throws std::runtime_error if a font cannot be read: without its letters the game cannot be played.
    explicit FontSet(const AssetFiles& assets);

    /// The face at `pixels` pixels per em.
    TTF_Font* at(Font font, int pixels);

private:
    struct Face {
        FontPointer font;
        int pixels = 0;
    };

    std::array<Face, 2> faces;
};

/// Knows the sizes of pictures from their files and of texts from the fonts.
class FontMeasurer final : public Measurer {
public:
    FontMeasurer(AssetFiles& files, FontSet& faces) : assets(files), fonts(faces) {}

    Size imageSize(const std::string& file) override { return assets.pictureSize(file); }
    Size lineSize(std::string_view line, Font font, double fontSize) override;

private:
    AssetFiles& assets;
    FontSet& fonts;
};

} // namespace isles
