#include "interface.h"

namespace isles::art {

void addInterface(Registry& registry) {
    auto family = registry.family("interface");
    addFrame(family);
}

} // namespace isles::art
