#include "enemies.h"

namespace isles::art {

void addEnemies(Registry& registry) {
    addNinjas(registry);
    addSoldiers(registry);
    addBandits(registry);
}

} // namespace isles::art
