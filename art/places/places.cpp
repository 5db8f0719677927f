#include "places.h"

namespace isles::art {

void addPlaces(Registry& registry) {
    auto family = registry.family("places");
    addTown(family);
    addShore(family);
    addWood(family);
    addTemple(family);
    addMaps(family);
}

} // namespace isles::art
