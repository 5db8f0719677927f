#pragma once

#include "desktop/font_set.h"
#include "support/quiet_console.h"

namespace isles {

/// The game's own fonts, from the build's assets, measuring texts as the window draws them.
struct GameFonts {
    QuietConsole console;
    MissingAssets missing{console};
    AssetFiles assets{SIXISLES_ASSET_FOLDER, missing};
    FontSet fonts{assets};
    FontMeasurer measurer{assets, fonts};
};

} // namespace isles
