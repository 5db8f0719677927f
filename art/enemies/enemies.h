#pragma once

#include "enemy.h"

namespace isles::art {

// Each family of enemies adds its three ranks, or a boss its own set, to the registry.
void addNinjas(Registry& registry);
void addSoldiers(Registry& registry);
void addBandits(Registry& registry);
void addArmours(Registry& registry);
void addDarumas(Registry& registry);
void addShots(Registry& registry);
void addSpiders(Registry& registry);
void addGeishas(Registry& registry);
void addMonks(Registry& registry);
void addSumo(Registry& registry);

} // namespace isles::art
