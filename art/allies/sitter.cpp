#include "sitter.h"

#include <stdexcept>

namespace isles::art {

Sitter sitterOf(Figure figure) {
    return {[figure = std::move(figure)](Canvas& c, Moment m) {
                drawFigure(c, figure, 0, 0, 1, m == Moment::action ? Mood::resolute : Mood::calm);
            },
            {0, -figure.headRise},
            28};
}

namespace {

// The enemy's frame is recorded once per picture and laid down under the canvas's transform, so it stays
// as sharp as if it were drawn at the picture's own scale.
void replay(Canvas& c, const Subject& frame) {
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    {
        Canvas inner(cr, frame.size.width, frame.size.height);
        frame.draw(inner);
    }
    cairo_destroy(cr);
    cairo_save(c.cairo());
    cairo_set_source_surface(c.cairo(), recording, 0, 0);
    cairo_paint(c.cairo());
    cairo_restore(c.cairo());
    cairo_surface_destroy(recording);
}

} // namespace

Sitter enemySitter(const Registry& registry, const EnemyFraming& e) {
    const double w = e.frame.width, h = e.frame.height;
    Sitter s{[&registry, sprite = std::string(e.sprite)](Canvas& c, Moment m) {
                 const std::string file = sprite + (m == Moment::action ? "Attack1" : "Idle1") + ".png";
                 const Subject* subject = registry.find(file);
                 if (!subject)
                     throw std::runtime_error("no enemy picture " + file);
                 replay(c, *subject);
             },
             {e.head.x * w, e.head.y * h},
             e.headSize * w,
             e.reach};
    s.actionHead = {s.head.x, s.head.y + e.windUpDrop * h};
    return s;
}

} // namespace isles::art
