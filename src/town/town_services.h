#pragma once

#include "battle/battle.h"
#include "engine/console.h"
#include "profile/progress.h"
#include "ui/page.h"
#include "ui/sound_bank.h"
#include "ui/toast.h"

namespace isles {

/// What the town's pages are given by the game.
struct TownServices {
    /// `currentPage`.
    Page& currentPage;
    const SoundBank& sounds;
    Console& console;
    /// The items, the purse and the hero's stats, which the pages change and save at once.
    Progress& progress;
    /// The run's HUD, whose bars follow a change of the maxima; without a run it shows nothing.
    Battle& battle;
    Toast& toast;
};

} // namespace isles
