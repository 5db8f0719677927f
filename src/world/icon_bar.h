#pragma once

#include "engine/scope.h"
#include "ui/pressable_button.h"
#include "world/town_links.h"
#include "world/world_services.h"

#include <functional>
#include <string_view>

namespace isles {

/// `setupIcons` with "town": the seven icons over the town, each acting only in its own page values. None acts
/// while `townIsBusy` holds (the world map lies over the town) or while the summon prompt shows.
class IconBar final : public Screen {
public:
    static constexpr int summonPrice = 30;

    IconBar(Scope& outer, WorldServices services, const TownPages& pages, Node sceneGroup,
            std::function<bool()> townIsBusy, Callback onQuestTouch);

private:
    void addIcon(std::string caption, std::string picture, Point centre, ButtonGate gate, Callback action);
    void openSummonPrompt();

    WorldServices services;
    const TownPages& pages;
    Node sceneGroup;
    std::function<bool()> townIsBusy;
    bool prompting = false;
};

} // namespace isles
