/*
 * Loads the effects named in the header when the bank is built. A new constant needs its own entry
 * in this list, and so does a new element of `slashSounds` or `hitSounds`, which are listed by
 * index.
 */
#include "ui/sound_bank.h"

namespace isles {

SoundBank::SoundBank(Audio& speaker) : audio(speaker) {
    for (const char* sound : {bombSound,       buySound,        cardrevealSound, coinpickupSound, footstepSound,
                              itempickupSound, drawSound,       gameoverSound,   successSound,    openSound,
                              petAttackSound,  scrollSound,     usepetSound,     usepotionSound,  itemequip1Sound,
                              itemequip2Sound, itemequip3Sound, slashSounds[0],  slashSounds[1],  hitSounds[0],
                              hitSounds[1],    blockSound,      playerHitSound,  playerCrySound,  enemyAttackSound})
        audio.load(sound);
}

} // namespace isles
