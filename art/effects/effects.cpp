/*
 * Fills the registry's "effects" family by passing it to the splash, lightning and flare painters
 * in turn.
 */
#include "effects.h"

namespace isles::art {

void addEffects(Registry& registry) {
    auto family = registry.family("effects");
    addSplashes(family);
    addLightning(family);
    addFlare(family);
}

} // namespace isles::art
