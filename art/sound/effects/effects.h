#pragma once

#include "kit/band.h"

namespace isles::sound {

// The battle's own sounds.
Stereo slash(Band& band);
Stereo backSlash(Band& band);
Stereo lightHit(Band& band);
Stereo heavyHit(Band& band);
Stereo block(Band& band);
Stereo heroHurt(Band& band);
Stereo heroCry(Band& band);
Stereo enemyWindUp(Band& band);
Stereo bomb(Band& band);
Stereo allyShot(Band& band);
Stereo potion(Band& band);

// The road and its rewards.
Stereo footstep(Band& band);
Stereo chestOpens(Band& band);
Stereo coins(Band& band);
Stereo itemToBag(Band& band);
Stereo victory(Band& band);
Stereo defeat(Band& band);

// Pages, shops, the bag and the allies.
Stereo scroll(Band& band);
Stereo purchase(Band& band);
Stereo itemLifted(Band& band);
Stereo itemEquipped(Band& band);
Stereo itemPutDown(Band& band);
Stereo allyJoins(Band& band);
Stereo summonOpens(Band& band);
Stereo cardTurns(Band& band);

} // namespace isles::sound
