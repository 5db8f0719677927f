#pragma once

#include "battle/effect_layers.h"
#include "catalogue/codes.h"
#include "engine/console.h"
#include "profile/dungeon_flags.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/sound_bank.h"
#include "world/tutorial_pointer.h"

namespace isles {

/// What the world map is given by the town beneath it.
struct MapServices {
    Page& currentPage;
    Music& music;
    const SoundBank& sounds;
    const DungeonFlags& dungeons;
    Console& console;
    TutorialPointer& tutorialFinger;
    const EffectLayers& layers;
};

/// The ways off the map, which the town takes.
class MapExits {
public:
    virtual ~MapExits() = default;

    /// The map has gone and the town beneath it is shown again.
    virtual void mapClosed() = 0;
    /// The map of the island left has gone; the island chosen is to be built.
    virtual void islandLeft(int nextIsland) = 0;
    /// An open tier was picked: `currentDungeon` is its code and the run is to begin.
    virtual void tierPicked(DungeonCode currentDungeon) = 0;
};

} // namespace isles
