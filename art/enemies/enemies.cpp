#include "enemies.h"

namespace isles::art {

void addEnemies(Registry& registry) {
    addNinjas(registry);
    addSoldiers(registry);
}

} // namespace isles::art
