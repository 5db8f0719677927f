#pragma once

#include "engine/scope.h"
#include "world/dialogue_lines.h"
#include "world/intro.h"
#include "world/title_screen.h"
#include "world/town_links.h"
#include "world/town_scene.h"
#include "world/tutorial.h"
#include "world/tutorial_pointer.h"
#include "world/world_services.h"

namespace isles {

/// The world's screens as the game holds them: the title, the intro, the town with its map, and the tutorial talks,
/// with what they share for as long as the game runs.
class WorldScreens {
public:
    /// `initBattleGraphics` runs once, on the road into the first town.
    WorldScreens(Scope& game, WorldServices services, Callback initBattleGraphics);

    /// The title, with the menu music; its first touch leads on to `startAfterMenu`.
    void setupMenu();
    /// A new player's intro, or straight into the town.
    void startAfterMenu();
    /// A new town in a new scene group, in place of the last; the caller adds the counters (`setupHUD`) next.
    void setupTown();
    void setupHUD();
    void startTutorial(Tutorial tutorial);

    /// Tests false while the game is away from the town.
    const Open<TownScene>& town() const { return townScene; }

    /// The pages and the travel that other screens give the town.
    TownLinks links;
    /// `lines`, shared by both kinds of dialogue box.
    DialogueLines lines;
    TutorialPointer tutorialFinger;

private:
    /// The road into the town, from the title or from the intro.
    void enterTown();

    Scope scope;
    WorldServices services;
    Callback initBattleGraphics;
    Open<TownScene> townScene;
    Open<TutorialTalk> talk;
};

} // namespace isles
