/*
 * Fills one registry with the enemies by passing it to each of the ten add functions in turn.
 */
#include "enemies.h"

namespace isles::art {

void addEnemies(Registry& registry) {
    addNinjas(registry);
    addSoldiers(registry);
    addBandits(registry);
    addArmours(registry);
    addDarumas(registry);
    addShots(registry);
    addSpiders(registry);
    addGeishas(registry);
    addMonks(registry);
    addSumo(registry);
}

} // namespace isles::art
