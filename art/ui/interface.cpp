/*
 * Opens the registry's "interface" family once and passes that same family to every kind's
 * function, which adds its own pictures to it.
 */
#include "interface.h"

namespace isles::art {

void addInterface(Registry& registry) {
    auto family = registry.family("interface");
    addFrame(family);
    addPanels(family);
    addIcons(family);
    addHud(family);
    addGoods(family);
    addSlots(family);
    addCards(family);
    addGuides(family);
    addLettering(family);
    addMagic(family);
    addTitle(family);
    addAppIcon(family);
}

} // namespace isles::art
