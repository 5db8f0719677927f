/*
 * Shows one run's party as a row of icons that alternate between cooling and ready. The caller
 * drives the cycle: coolDown until it returns true, then petReady, then spend once the skill is
 * used, which restores the state the constructor set up. These three calls need a slot that was
 * filled at construction, since they use its icons without a check.
 */
#include "allies/party_icons.h"

#include <algorithm>
#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size iconSize{50, 50};
constexpr Size glowSize{58, 58};
constexpr double readyY = 280;
/// The shade hangs from the top edge of the icon, so that shrinking it uncovers the icon from below.
constexpr double shadeTop = 265;
constexpr double shadeAlpha = 0.5;
constexpr Duration riseTime = 100ms;

} // namespace

Point PartyIcons::restingPlace(int number) {
    // Slots 1, 2 and 3 stand at x = 30, 90 and 150, ten points below `readyY`.
    return {30.0 + 60.0 * (number - 1), 290};
}

PartyIcons::PartyIcons(Scope& run, Node sceneGroup, const AllyCollection& party) : Screen(run) {
    petsGroup = scope.addGroup(sceneGroup);
    for (int number = 1; number <= partySize; ++number) {
        const std::optional<PartyAlly>& member = party.party(number);
        if (!member)
            continue;
        const Point place = restingPlace(number);
        SlotIcons& icons = slots.at(static_cast<std::size_t>(number - 1)).emplace();
        icons.petsIconGlow = petsGroup.addImage("images/petIconGlow.png", glowSize, {place.x, readyY}).setAlpha(0);
        icons.petsIcon = petsGroup.addImage(fmt::format("images/petIcon{:03}.png", member->petsID), iconSize, place);
        icons.petsCooldownMask =
            petsGroup.addRect(iconSize, {place.x, shadeTop}, black).setAnchor(anchor::top).setAlpha(shadeAlpha);
    }
}

PartyIcons::SlotIcons* PartyIcons::slot(int number) {
    std::optional<SlotIcons>& icons = slots.at(static_cast<std::size_t>(number - 1));
    return icons ? &*icons : nullptr;
}

bool PartyIcons::coolDown(int number, double share) {
    const Node shade = slot(number)->petsCooldownMask;
    // From a scale of 0.3, a share of 0.25 leaves 0.05 and returns false; the next stops at 0.01
    // and returns true.
    const double left = std::max(cooledDown, shade.yScale() - share);
    shade.setYScale(left);
    return left <= cooledDown;
}

void PartyIcons::petReady(int number, TouchHandler onTouch) {
    SlotIcons& icons = *slot(number);
    icons.rising = scope.tween(icons.petsIcon, riseTime).y(readyY).task();
    // Waits out the rise, so the glow is full after 200 ms, though touches are heard at once.
    icons.glowing = scope.tween(icons.petsIconGlow, riseTime).delay(riseTime).alpha(1).task();
    icons.petsCooldownMask.setAlpha(0);
    icons.onTouch = scope.onTouch(icons.petsIcon, std::move(onTouch));
}

void PartyIcons::spend(int number) {
    SlotIcons& icons = *slot(number);
    icons.onTouch.cancel();
    // A skill fired while its icon still rises must not be shown ready again.
    icons.rising.cancel();
    icons.glowing.cancel();
    icons.petsIcon.setY(restingPlace(number).y);
    icons.petsCooldownMask.setAlpha(shadeAlpha).setYScale(1);
    icons.petsIconGlow.setAlpha(0);
}

} // namespace isles
