/*
 * Names the game's sound effects by asset path and plays them through a shared `Audio`. The
 * constructor loads the paths, and `play` later passes the same path to `Audio`, so the path is
 * what ties a loaded effect to its playback. The bank itself holds only a reference.
 */
#pragma once

#include "engine/audio.h"

#include <array>
#include <string>

namespace isles {

/// The effects that are loaded once at start and kept while the game runs; each plays on any free channel.
struct SoundBank {
    // These constants are plain paths, static and `constexpr`, so callers can name an effect
    // without having a bank at hand.
    static constexpr const char* bombSound = "sounds/bombexplosion1.ogg";
    static constexpr const char* buySound = "sounds/buy1.ogg";
    static constexpr const char* cardrevealSound = "sounds/cardreveal.ogg";
    static constexpr const char* coinpickupSound = "sounds/coinpickup1.ogg";
    static constexpr const char* footstepSound = "sounds/footstep1.ogg";
    static constexpr const char* itempickupSound = "sounds/itempickup1.ogg";
    static constexpr const char* drawSound = "sounds/magicaldraw1.ogg";
    static constexpr const char* gameoverSound = "sounds/missionfailure1.ogg";
    static constexpr const char* successSound = "sounds/missionsuccess1.ogg";
    static constexpr const char* openSound = "sounds/openchest1.ogg";
    static constexpr const char* petAttackSound = "sounds/petshots1.ogg";
    static constexpr const char* scrollSound = "sounds/scroll1.ogg";
    static constexpr const char* usepetSound = "sounds/usepet1.ogg";
    static constexpr const char* usepotionSound = "sounds/usepotion1.ogg";
    static constexpr const char* itemequip1Sound = "sounds/itemequip1.ogg";
    static constexpr const char* itemequip2Sound = "sounds/itemequip2.ogg";
    static constexpr const char* itemequip3Sound = "sounds/itemequip3.ogg";

    // The fight's own sounds lie at the top level of the assets.
    static constexpr std::array<const char*, 2> slashSounds{"slash1.ogg", "slash2.ogg"};
    // The space belongs to the file name, here and in the names below.
    static constexpr std::array<const char*, 2> hitSounds{"slightlyhit.ogg", "Sample 484.ogg"};
    static constexpr const char* blockSound = "Sample 523.ogg";
    static constexpr const char* playerHitSound = "Sample 440.ogg";
    static constexpr const char* playerCrySound = "manCry.ogg";
    static constexpr const char* enemyAttackSound = "Sample 455.ogg";

    /// Readies every effect above.
    explicit SoundBank(Audio& speaker);

    // Const, so that holders of a `const SoundBank&`, such as the town's services, can play
    // effects.
    void play(const char* sound) const { audio.play(sound); }

    // Not owned: the speaker must outlive the bank.
    Audio& audio;
};

} // namespace isles
