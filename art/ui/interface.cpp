#include "interface.h"

namespace isles::art {

void addInterface(Registry& registry) {
    auto family = registry.family("interface");
    addFrame(family);
    addPanels(family);
    addIcons(family);
}

} // namespace isles::art
