#include "enemy.h"

#include <algorithm>
#include <string>

namespace isles::art {

double EnemyLook::figureHeight() const {
    return std::min(hitHeight / scale, frame.height * .9);
}

void addFrames(Registry::Family& family, const EnemyLook& look, FrameArt art) {
    for (const FrameName& f : frameNames)
        family.add(std::string(look.sprite) + std::string(f.ending) + ".png", look.frame,
                   [art, frame = f.frame](Canvas& c) { art(c, frame); });
}

Canvas::Scope standOnFrame(Canvas& c, const EnemyLook& look, double rigHeight, double sole) {
    const double scale = look.figureHeight() / rigHeight;
    return c.place(c.width() / 2, c.height() - 1.5 - sole * scale, scale);
}

} // namespace isles::art
