#pragma once

#include "bust.h"

#include "kit/registry.h"

namespace isles::art {

// The people of the game, each one a figure cut into the pictures the screens ask for.
Figure heroine();
Figure lad();
Figure guide();
Figure blacksmith();
Figure sorceress();

void addHeroes(Registry::Family& family);
void addGuide(Registry::Family& family);
void addBlacksmith(Registry::Family& family);
void addSorceress(Registry::Family& family);

} // namespace isles::art
