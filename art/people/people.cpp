/*
 * Gathers the pictures from four functions into one registry family.
 */
#include "people.h"

namespace isles::art {

void addPeople(Registry& registry) {
    auto family = registry.family("people");
    addHeroes(family);
    addGuide(family);
    addBlacksmith(family);
    addSorceress(family);
}

} // namespace isles::art
