#pragma once

#include "item.h"

// The pieces helms are built from, shared by every shape of helm.
namespace isles::art::items::helm {

// What the make word changes on a helm: its colour, its wear and the pieces it adds.
struct Finish {
    Colour body, light, dark, edge;
    bool dented, patched, lining, band, gilt, crest, cords;
};

Finish finishOf(const Item& item);
Look look(const Finish& f, double shadow = 2.2);
Look trimLook(Colour colour);

// The dark hollow where the head goes, seen under the front of the helm.
void hollow(Canvas& c, double width, double top, double bottom);
void dome(Canvas& c, const Finish& f, double width, double top, double foot, double peak = 0);
// A band around the foot of a bowl; a lined helm shows its quilting below it, a sturdy one a thicker band.
void rim(Canvas& c, const Item& item, const Finish& f, double width, double y);
void dents(Canvas& c, const Finish& f, double y);
// Curved gold horns rising from the brow, the helm's crest.
void hornCrest(Canvas& c, Colour colour, double spread, double height);
// The crest at the front: a gold lozenge, or horns on famed and rare helms.
void frontCrest(Canvas& c, const Item& item, const Finish& f, double y);
void cords(Canvas& c, const Item& item, const Finish& f, double x, double y);
void neckGuard(Canvas& c, const Finish& f, Colour lace, double width, double top, int rows, double flare);

} // namespace isles::art::items::helm
