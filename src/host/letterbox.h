#pragma once

#include "engine/geometry.h"

namespace isles {

/// Where the stage lies in a window of any shape: as large as fits, centred, with bars on the spare sides.
struct Letterbox {
    /// Window pixels per stage point.
    double scale = 1;
    /// The window pixel of the stage's top left corner.
    Point offset;

    static Letterbox fitting(Size window);

    Point toStage(Point pixel) const { return {(pixel.x - offset.x) / scale, (pixel.y - offset.y) / scale}; }
    Point toPixels(Point point) const { return offset + point * scale; }
};

/// Whether pictures drawn at `scale` pixels per point should come from their double-sized files.
constexpr bool wantsDoublePictures(double scale) {
    return scale >= 1.5;
}

} // namespace isles
