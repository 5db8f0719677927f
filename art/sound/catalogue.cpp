/*
 * Ties each sound file name to the function that makes it and to its kind. A caller walks
 * catalogue() or looks a name up with soundNamed, then passes the entry to finished, which runs
 * the maker on a Band and applies the finishing step for that kind.
 */
#include "catalogue.h"

#include "effects/effects.h"
#include "kit/finish.h"
#include "music/pieces.h"

#include <algorithm>

namespace isles::sound {
namespace {

// The table has static storage, so the span and the pointers handed out stay valid for the whole
// run. Names are compared exactly, with folder, spaces and case: "slash1.ogg" has no "sounds/"
// before it. The kind decides how the sound is finished, so it must suit the maker.
constexpr Sound kSounds[] = {
    {"sounds/itemmenu1.ogg", Kind::music, townMusic},
    {"sounds/bigmap1withshore.ogg", Kind::music, mapMusic},
    {"sounds/ingame2.ogg", Kind::music, dungeonMusic},
    {"sounds/bossbattle1.ogg", Kind::music, bossMusic},
    {"sounds/blacksmith1.ogg", Kind::music, smithyMusic},

    {"slash1.ogg", Kind::effect, slash},
    {"slash2.ogg", Kind::effect, backSlash},
    {"slightlyhit.ogg", Kind::effect, lightHit},
    {"Sample 484.ogg", Kind::effect, heavyHit},
    {"Sample 523.ogg", Kind::effect, block},
    {"Sample 440.ogg", Kind::effect, heroHurt},
    {"manCry.ogg", Kind::effect, heroCry},
    {"Sample 455.ogg", Kind::effect, enemyWindUp},

    {"sounds/bombexplosion1.ogg", Kind::effect, bomb},
    {"sounds/petshots1.ogg", Kind::effect, allyShot},
    {"sounds/usepotion1.ogg", Kind::effect, potion},
    {"sounds/footstep1.ogg", Kind::effect, footstep},
    {"sounds/openchest1.ogg", Kind::effect, chestOpens},
    {"sounds/coinpickup1.ogg", Kind::effect, coins},
    {"sounds/itempickup1.ogg", Kind::effect, itemToBag},
    {"sounds/missionsuccess1.ogg", Kind::effect, victory},
    {"sounds/missionfailure1.ogg", Kind::effect, defeat},

    {"sounds/scroll1.ogg", Kind::effect, scroll},
    {"sounds/buy1.ogg", Kind::effect, purchase},
    {"sounds/itemequip1.ogg", Kind::effect, itemLifted},
    {"sounds/itemequip2.ogg", Kind::effect, itemEquipped},
    {"sounds/itemequip3.ogg", Kind::effect, itemPutDown},
    {"sounds/usepet1.ogg", Kind::effect, allyJoins},
    {"sounds/magicaldraw1.ogg", Kind::effect, summonOpens},
    {"sounds/cardreveal.ogg", Kind::effect, cardTurns},
};

} // namespace

std::span<const Sound> catalogue() {
    return kSounds;
}

const Sound* soundNamed(std::string_view file) {
    // Searches by the file member, entry by entry. With a name listed twice, the first entry would
    // win.
    const auto found = std::ranges::find(kSounds, file, &Sound::file);
    return found == std::end(kSounds) ? nullptr : found;
}

Stereo finished(const Sound& sound, Band& band) {
    auto made = sound.make(band);
    if (sound.kind == Kind::music)
        finishMusic(made);
    else
        finishEffect(made);
    return made;
}

} // namespace isles::sound
