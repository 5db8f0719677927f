#pragma once

#include "battle/effect_layers.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scope.h"
#include "profile/progress.h"
#include "town/inventory_page.h"
#include "ui/music.h"
#include "ui/page.h"
#include "ui/sound_bank.h"
#include "ui/toast.h"
#include "world/world_screens.h"

#include <optional>

namespace isles {

/// The whole game: made once the host stands, it runs the start-up and then lives on the engine's callbacks.
class Game {
public:
    Game(Engine& engine, Platform& platform);

    /// What the player keeps, as the game holds it now.
    const Progress& progress() const { return saved; }
    /// `currentPage`.
    Page page() const { return currentPage; }

private:
    /// `setupInventoryPage` over the town; `currentPage` is set by the opener.
    void setupInventoryPage(InventoryMode mode);

    Platform& platform;
    Scope scope;
    Progress saved;
    /// Borders the stage on every side, so that nothing outside it shows in a letterboxed window.
    Node screenFrame;
    SoundBank sounds;
    Music music;
    Page currentPage = Page::free;
    /// The battle's effect layers and loading overlay, made on the road into the first town.
    std::optional<EffectLayers> layers;
    WorldScreens world;
    Toast toast;
    Open<InventoryPage> inventory;
};

} // namespace isles
