#pragma once

#include "kit/band.h"

namespace isles::sound {

/// The title and the town: a warm tune in the bright mode.
Stereo townMusic(Band& band);
/// The world map: a lilting island song over the wash of the shore.
Stereo mapMusic(Band& band);
/// A dungeon run: a creeping ostinato in the dark mode.
Stereo dungeonMusic(Band& band);
/// The boss: fast drums and a driven tune in the darkest mode.
Stereo bossMusic(Band& band);
/// The blacksmith: a work song in time with the hammer on the anvil.
Stereo smithyMusic(Band& band);

} // namespace isles::sound
