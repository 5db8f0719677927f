#include "enemy.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

namespace isles::art {
namespace {

constexpr double margin = 1.5;

// The one scale shared by all frames of a type, found once by recording every frame's ink.
class Fit {
public:
    Fit(const EnemyLook& enemy, RigArt figure) : look(enemy), art(std::move(figure)) {}

    double scale() {
        std::call_once(once, [this] { found = measure(); });
        return found;
    }

    const RigArt& rig() const { return art; }

private:
    double measure() const {
        const double wanted = look.figureHeight() / art.standing;
        const double cx = look.frame.width / 2.0, foot = look.frame.height - margin;
        double k = 1;
        for (const FrameName& f : frameNames) {
            cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
            cairo_t* cr = cairo_create(record);
            Canvas c(cr, look.frame.width, look.frame.height);
            {
                auto at = c.placeScaled(cx, foot - art.sole * wanted, wanted * art.slim, wanted);
                art.draw(c, f.frame);
            }
            cairo_destroy(cr);
            double x, y, w, h;
            cairo_recording_surface_ink_extents(record, &x, &y, &w, &h);
            cairo_surface_destroy(record);
            if (x < margin)
                k = std::min(k, (cx - margin) / (cx - x));
            if (x + w > look.frame.width - margin)
                k = std::min(k, (look.frame.width - margin - cx) / (x + w - cx));
            if (y < margin)
                k = std::min(k, (foot - margin) / (foot - y));
        }
        return wanted * k;
    }

    EnemyLook look;
    RigArt art;
    std::once_flag once;
    double found = 1;
};

} // namespace

double EnemyLook::figureHeight() const {
    return std::min(hitHeight / scale, frame.height * .9);
}

void addFrames(Registry::Family& family, const EnemyLook& look, RigArt art) {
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
