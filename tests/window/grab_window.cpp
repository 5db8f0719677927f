// Reads what a window shows at one moment, as a player sees it: the whole of it into a PNG file, the colours of a few
// pixels, and where an enemy's attack marker is.
#include "window/attack_marker.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace isles {
namespace {

/// The window's pixels as 8-bit red, green and blue, whatever the display's own layout of them.
Picture grab(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const auto destroy = [](XImage* gone) { XDestroyImage(gone); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    Picture picture{attributes.width, attributes.height, {}};
    if (!image)
        return picture;
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1U) == 0) {
            mask >>= 1U;
            ++shift;
        }
        return static_cast<unsigned char>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
    };
    picture.rgb.reserve(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            picture.rgb.push_back(channel(pixel, image->red_mask));
            picture.rgb.push_back(channel(pixel, image->green_mask));
            picture.rgb.push_back(channel(pixel, image->blue_mask));
        }
    return picture;
}

bool writePng(const Picture& picture, const char* name) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, &picture.rgb[static_cast<std::size_t>(y) * picture.width * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

/// The stage's scale in the window, as the game letterboxes it.
double pixelsPerPoint(const Picture& picture) {
    return std::min(picture.width / 480.0, picture.height / 320.0);
}

int run(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: grab_window WINDOW-ID (FILE.png | X,Y | marker)...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "grab_window: no display\n");
        return 1;
    }
    const Picture picture = grab(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    if (picture.rgb.empty()) {
        std::fprintf(stderr, "grab_window: the window could not be read\n");
        return 1;
    }
    // Each request is answered from the same moment of the window, one line each.
    for (int i = 2; i < argc; ++i) {
        const std::string request = argv[i];
        if (request.ends_with(".png")) {
            if (!writePng(picture, argv[i])) {
                std::fprintf(stderr, "grab_window: cannot write %s\n", argv[i]);
                return 1;
            }
            continue;
        }
        // "X Y" of the marker's centre in window pixels, or "none".
        if (request == "marker") {
            if (const auto marker = findAttackMarker(picture, pixelsPerPoint(picture)))
                std::printf("%d %d\n", marker->x, marker->y);
            else
                std::printf("none\n");
            continue;
        }
        // "R G B" of a pixel.
        int x = -1;
        int y = -1;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
            std::fprintf(stderr, "grab_window: %s is not a point of the window\n", argv[i]);
            return 2;
        }
        const unsigned char* at = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
        std::printf("%d %d %d\n", at[0], at[1], at[2]);
    }
    return 0;
}

} // namespace
} // namespace isles

int main(int argc, char** argv) {
    return isles::run(argc, argv);
}
