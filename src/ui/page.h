#pragma once

#include <string_view>

namespace isles {

/// `currentPage`: which screen or mode owns the touches. The handlers of the town, the map, the travel screen, the
/// fight and the shops ask it before they act.
enum class Page {
    free,
    bigMap,
    battle,
    gameOver,
    inventory,
    petsMenu,
    summon,
    blacksmith,
    sorceress,
    buy,
    tutorial,
    tutorial1,
    tutorial2,
};

/// "free", "bigMap" and the like.
std::string_view pageText(Page page);

} // namespace isles
