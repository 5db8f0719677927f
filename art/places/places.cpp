#include "places.h"

namespace isles::art {

void addPlaces(Registry& registry) {
    auto family = registry.family("places");
    addTown(family);
    addShore(family);
}

} // namespace isles::art
