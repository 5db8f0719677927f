/*
 * Registers an enemy's frames at one common scale. addFrames makes a Fit that its callbacks share;
 * the first callback to run measures all the frames, and the rest reuse the result.
 */
#include "enemy.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

namespace isles::art {
namespace {

constexpr double margin = 1.5;

// The one scale shared by all frames of a type, found once by drawing every frame coarsely.
class Fit {
public:
    Fit(const EnemyLook& enemy, RigArt figure) : look(enemy), art(std::move(figure)) {}

    double scale() {
        // Callbacks may run on several threads; call_once lets one measure while the others wait
        // for found.
        std::call_once(once, [this] { found = measure(); });
        return found;
    }

    const RigArt& rig() const { return art; }

private:
    double measure() const {
        const double wanted = look.figureHeight() / art.standing;
        const double cx = look.frame.width / 2.0, foot = look.frame.height - margin;
        // k can only shrink. The figure scales about (cx, foot), so each overrun gives a ratio of
        // room to reach: in a 128-wide frame, ink at x = -6 gives 62.5 / 70, about .89. A frame
        // without ink leaves k alone.
        double k = 1;
        for (const FrameName& f : frameNames) {
            const Bounds b = inkOf(f.frame, cx, foot, wanted);
            if (b.x0 < margin)
                k = std::min(k, (cx - margin) / (cx - b.x0));
            if (b.x1 > look.frame.width - margin)
                k = std::min(k, (look.frame.width - margin - cx) / (b.x1 - cx));
            if (b.y0 < margin)
                k = std::min(k, (foot - margin) / (foot - b.y0));
        }
        return wanted * k;
    }

    // Where a frame drawn at the given scale puts ink, found on a coarse picture three frames wide
    // and tall with the frame in its middle.
    Bounds inkOf(Frame frame, double cx, double foot, double scale) const {
        constexpr double coarse = .5;
        const int w = look.frame.width, h = look.frame.height;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(3 * w * coarse),
                                                              static_cast<int>(3 * h * coarse));
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, coarse, coarse);
        cairo_translate(cr, w, h);
        {
            Canvas c(cr, w, h);
            // This placement must match the one in addFrames, or the measured bounds would not fit
            // the final picture.
            auto at = c.placeScaled(cx, foot - art.sole * scale, scale * art.slim, scale);
            art.draw(c, frame);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const int pw = cairo_image_surface_get_width(surface), ph = cairo_image_surface_get_height(surface);
        Bounds b{1e9, 1e9, -1e9, -1e9};
        // Undoes the coarse scale and the shift: for a width of 128, pixel 64 is 64 / .5 - 128 =
        // 0, the frame's left edge. Alpha of 24 or less is ignored, so faint haze does not shrink
        // the figure.
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                if (data[y * stride + x] > 24) {
                    b.x0 = std::min(b.x0, x / coarse - w);
                    b.x1 = std::max(b.x1, (x + 1) / coarse - w);
                    b.y0 = std::min(b.y0, y / coarse - h);
                    b.y1 = std::max(b.y1, (y + 1) / coarse - h);
                }
        cairo_surface_destroy(surface);
        return b;
    }

    EnemyLook look;
    RigArt art;
    std::once_flag once;
    double found = 1;
};

} // namespace

double EnemyLook::figureHeight() const {
    // A hit height of 200 shown at 1.2 gives 166.7, under the cap of 230.4 for a 256-high frame.
    return std::min(hitHeight / scale, frame.height * .9);
}

void addFrames(Registry::Family& family, const EnemyLook& look, RigArt art) {
    // Shared because Fit holds a once_flag and cannot be copied, while the callbacks outlive this
    // call.
    auto fit = std::make_shared<Fit>(look, std::move(art));
    for (const FrameName& f : frameNames)
        family.add(
            std::string(look.sprite) + std::string(f.ending) + ".png", look.frame, [fit, frame = f.frame](Canvas& c) {
                const double k = fit->scale();
                auto at =
                    c.placeScaled(c.width() / 2, c.height() - margin - fit->rig().sole * k, k * fit->rig().slim, k);
                fit->rig().draw(c, frame);
            });
}

} // namespace isles::art
