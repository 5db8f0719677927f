#include "enemies.h"

namespace isles::art {

void addEnemies(Registry& registry) {
    addNinjas(registry);
}

} // namespace isles::art
