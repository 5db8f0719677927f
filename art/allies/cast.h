/*
 * Declares builders that take no arguments and each return a finished Figure by value; addAllies
 * wraps the results with sitterOf to fill its rows.
 */
#pragma once

#include "people/bust.h"

namespace isles::art {

// The allies with designs of their own.
Figure shrineMaiden();
Figure wrestlerCyra();
Figure sakuraYuna();
Figure apprenticeTomoko();
Figure maidMely();
Figure moonlightKamiko();
Figure programmerBrisca();
Figure warArmourEmma();
Figure medicLucia();
Figure magicalKiki();
Figure hammerJane();
Figure goddessGaia();
Figure goddessNyx();

Figure captainEli();
Figure princeKai();
Figure painterOrwin();
Figure thunderAce();

Figure mechaPhilip();
Figure mechaDrago();
Figure magmaDragon();

} // namespace isles::art
