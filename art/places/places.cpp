/*
 * Looks up the "places" family once and passes it to each kind in turn.
 */
#include "places.h"

namespace isles::art {

void addPlaces(Registry& registry) {
    auto family = registry.family("places");
    addTown(family);
    addShore(family);
    addWood(family);
    addTemple(family);
    addMaps(family);
    addSmithy(family);
}

} // namespace isles::art
