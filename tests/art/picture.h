#pragma once

#include "families.h"
#include "kit/render.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace isles::art {

/// Every family's subjects, gathered once for the whole test program.
inline const Registry& everything() {
    static const Registry all = [] {
        Registry r;
        addAllFamilies(r);
        return r;
    }();
    return all;
}

/// A pixel as Cairo keeps it: premultiplied, alpha in the top byte.
inline std::uint32_t pixelAt(const Surface& s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s.surface) + y * cairo_image_surface_get_stride(s.surface);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    return pixel;
}

inline int alphaAt(const Surface& s, int x, int y) {
    return static_cast<int>(pixelAt(s, x, y) >> 24);
}

/// One picture of the game, drawn at its size in points, or at twice it as "@2x".
class Picture {
public:
    explicit Picture(const std::string& file, int scale = 1) : surface(render(*everything().find(file), scale)) {
        width = cairo_image_surface_get_width(surface.surface);
        height = cairo_image_surface_get_height(surface.surface);
    }

    std::uint32_t pixel(int x, int y) const { return pixelAt(surface, x, y); }
    int alpha(int x, int y) const { return alphaAt(surface, x, y); }
    /// Red, green and blue at a point, unpremultiplied, 0 to 255.
    int brightness(int x, int y) const {
        const std::uint32_t p = pixel(x, y);
        const int a = static_cast<int>(p >> 24);
        return a == 0 ? 0 : static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) * 255 / (3 * a);
    }
    bool sameAs(const Picture& other) const {
        const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.surface)) * height;
        return width == other.width && height == other.height &&
               std::memcmp(cairo_image_surface_get_data(surface.surface),
                           cairo_image_surface_get_data(other.surface.surface), bytes) == 0;
    }

    /// The first and the last row with ink on them.
    int top() const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (alpha(x, y) > 24)
                    return y;
        return height;
    }
    int bottom() const {
        for (int y = height; y-- > 0;)
            for (int x = 0; x < width; ++x)
                if (alpha(x, y) > 24)
                    return y;
        return -1;
    }
    bool inkOnEdge(bool withBottom) const {
        for (int x = 0; x < width; ++x)
            if (alpha(x, 0) > 24 || (withBottom && alpha(x, height - 1) > 24))
                return true;
        for (int y = 0; y < height; ++y)
            if (alpha(0, y) > 24 || alpha(width - 1, y) > 24)
                return true;
        return false;
    }

    Surface surface;
    int width = 0, height = 0;
};

} // namespace isles::art
