#pragma once

#include "profile/ally_collection.h"
#include "profile/dungeon_flags.h"
#include "profile/hero.h"
#include "profile/item_store.h"
#include "profile/profile.h"
#include "profile/save_store.h"

namespace isles {

/// What the player keeps from one game to the next, loaded when the game starts in the order the game has always
/// used: the items, the dungeon flags, the allies and the party, then the profile with the hero's level and health. The
/// game owns it and hands each screen the parts it uses.
struct Progress {
    Progress(Files& files, Console& console);

    SaveStore store;
    ItemStore items;
    DungeonFlags dungeons;
    AllyCollection allies;
    Profile profile;
    /// The worn items are added once the title has gone, by `initializePlayerStat`.
    Hero hero;
};

} // namespace isles
