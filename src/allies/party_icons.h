#pragma once

#include "engine/scope.h"
#include "profile/ally_collection.h"

#include <array>
#include <optional>

namespace isles {

/// `petsGroup`: the party's icons in the bottom-left corner of one run, each with the glow behind it and the shade of
/// its cool-down over it. A skill cools down while the shade shrinks from the bottom up; once it has gone the icon
/// rises, glows and can be touched. The icons are a Screen of the run, so they go with it.
class PartyIcons final : public Screen {
public:
    struct SlotIcons {
        Node petsIconGlow;
        Node petsIcon;
        /// Its vertical scale is the share of the cool-down still to run, never below `cooledDown`.
        Node petsCooldownMask;
        /// The touch listener of a ready icon, and the tweens that raise it.
        Task onTouch;
        Task rising;
        Task glowing;
    };

    static constexpr double cooledDown = 0.01;

    /// The icons of every occupied slot, each cooling from full.
    PartyIcons(Scope& run, Node sceneGroup, const AllyCollection& party);

    /// Nothing for a slot that was empty when the run began.
    SlotIcons* slot(int number);

    /// Lowers the shade by `share` of its height; true once it is down to `cooledDown`.
    bool coolDown(int number, double share);
    /// `petReady`: the icon rises, glows and hears touches.
    void petReady(int number, TouchHandler onTouch);
    /// The skill is spent: the icon sinks, the glow goes and the shade covers it again.
    void spend(int number);

    /// Where the slot's icon stands while its skill cools.
    static Point restingPlace(int number);

    /// The banners and captions of skills fired in this run.
    Scope& life() { return scope; }

    Node petsGroup;

private:
    std::array<std::optional<SlotIcons>, partySize> slots;
};

} // namespace isles
