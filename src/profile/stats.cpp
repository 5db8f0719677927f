/*
 * Builds the maximum health by adding up the rounded-up bonus of each level reached.
 */
#include "profile/stats.h"

#include <cmath>

namespace isles {

int levelHealthBonus(int level) {
    return static_cast<int>(std::ceil(10 * std::pow(1.02, level + 1)));
}

double levelMaxHealth(int level) {
    double health = basePlayerStat()[StatCode::mHP];
    // Level 0 adds nothing: 500; level 1 gives 511.
    for (int reached = 1; reached <= level; ++reached)
        health += levelHealthBonus(reached);
    return health;
}

} // namespace isles
