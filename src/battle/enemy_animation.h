#pragma once

#include "engine/time.h"

#include <optional>

namespace isles {

class Encounter;

// The enemies' flip-books. Each slot shows one frame at a time; every animation cancels the slot's pending frame
// switch and sets its own, so the newest one wins. Times passed in are already slowed; slots are 1 and 2.

/// The idle cycle from `frame` 1, 2 or 3: the third is a blink, shown only after an even wall-clock second.
void idleAni(Encounter& encounter, int slot, int frame = 1);
/// The move frame, held for the slot's jump time, or for `hold` (the sumo's power charge).
void moveAni(Encounter& encounter, int slot, std::optional<Duration> hold = std::nullopt);
/// A flinch: the other hit frame when one is already showing.
void hitAni(Encounter& encounter, int slot);
/// The death: a hit frame that stays.
void dieAni(Encounter& encounter, int slot);
/// Attack frames 1 to 3 from the slot's lasting counter, the first held for `firstFrame` with a pulse around its
/// end.
void attackAni(Encounter& encounter, int slot, Duration firstFrame);
/// Slot 1's muzzle-flash volley: `count` flashes `interval` apart, drifting `sweep` points to the right in all.
void fireAni(Encounter& encounter, int count, Duration interval, double sweep);

} // namespace isles
