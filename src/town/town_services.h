#pragma once

#include "engine/console.h"
#include "engine/tween.h"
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
    /// `updateHPBar` and `updateStaminaBar`: the run's HUD follows the vitals; without a run there is nothing to
    /// redraw.
    Callback updateVitalBars;
    Toast& toast;
};

} // namespace isles
