#pragma once

#include "figures/frames.h"
#include "kit/canvas.h"

namespace isles::art {

// The pieces the cursed armours are built of, each drawn in the frame of the bone it rides on.
enum class Arm { katana, glaive, greatsword, cannon };
enum class Visage { demon, machine, woman };

struct Lacquer {
    Colour plate, lace, trim, cloth, motif, cape, mask, hair, fire;
    Arm arm;
    Visage visage = Visage::demon;
};

void lames(Canvas& c, const Lacquer& k, double w0, double w1, double y0, double y1, int n, double sag, int cols,
           bool hem = true, bool dense = false);
void charm(Canvas& c);
void doll(Canvas& c);
void mane(Canvas& c, const Lacquer& k, double stream);
void exhaust(Canvas& c, Frame f);
void head(Canvas& c, const Lacquer& k, double jaw, bool lit);
void torso(Canvas& c, const Lacquer& k);
void belt(Canvas& c, const Lacquer& k);
void cape(Canvas& c, const Lacquer& k);
void upper(Canvas& c, const Lacquer& k);
void fore(Canvas& c, const Lacquer& k);
void gauntlet(Canvas& c, const Lacquer& k);
void thigh(Canvas& c, const Lacquer& k);
void shin(Canvas& c, const Lacquer& k);
void foot(Canvas& c, const Lacquer& k);
// The weapon in the hand's frame; gun is the cannon's foreshortened length.
void weapon(Canvas& c, const Lacquer& k, double reach, bool lit, double gun = 0);

} // namespace isles::art
