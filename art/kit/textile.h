#pragma once

#include "paint.h"

#include <cairo.h>

namespace isles::art {

struct TileSize {
    double width, height;
};

TileSize tileSize(Textile motif);

// Draws one period of the motif in tile units, on a ground already laid.
void drawTile(cairo_t* cr, Textile motif, Colour ink, Colour ground);

} // namespace isles::art
