#pragma once

#include "battle/effect_layers.h"
#include "engine/console.h"
#include "profile/progress.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/sound_bank.h"

#include <optional>

namespace isles {

/// What the world's screens are given by the game.
struct WorldServices {
    /// `currentPage`.
    Page& currentPage;
    Music& music;
    const SoundBank& sounds;
    Console& console;
    Progress& progress;
    /// The battle's effect layers with the loading overlay, present once the first town stands.
    const std::optional<EffectLayers>& layers;
};

} // namespace isles
