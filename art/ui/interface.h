#pragma once

#include "kit/registry.h"

namespace isles::art {

// The interface's pictures, by kind.
void addFrame(Registry::Family& family);
void addPanels(Registry::Family& family);
void addIcons(Registry::Family& family);
void addHud(Registry::Family& family);
void addGoods(Registry::Family& family);
void addSlots(Registry::Family& family);
void addCards(Registry::Family& family);
void addGuides(Registry::Family& family);
void addLettering(Registry::Family& family);
void addMagic(Registry::Family& family);
void addTitle(Registry::Family& family);
// Not asked for by the game itself: the packaging takes it.
void addAppIcon(Registry::Family& family);

} // namespace isles::art
