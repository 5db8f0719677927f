/*
 * Reduces the party to one pair of loot modifiers and writes both each time, so that neutral
 * values replace what an earlier scan set.
 */
#include "allies/party_passives.h"

namespace isles {
namespace {

constexpr int passiveMoneyMultiplier = 2;
constexpr int passiveMagicModifier = 2;

} // namespace

PartyPassives scanPassives(const AllyCollection& allies) {
    for (int slot = 1; slot <= partySize; ++slot) {
        const auto& member = allies.party(slot);
        if (!member)
            continue;
        switch (member->petsSkill.effect) {
        case SkillEffect::goldPlunder:
            // The other field keeps its default: goldPlunder in slot 1 and magicFind in slot 3
            // give a multiplier of 2 and a modifier of 0.
            return {.moneyMultiplier = passiveMoneyMultiplier};
        case SkillEffect::magicFind:
            return {.magicModifier = passiveMagicModifier};
        default:
            break;
        }
    }
    return {};
}

void applyPassives(const AllyCollection& allies, LootPassives& loot) {
    const PartyPassives passives = scanPassives(allies);
    loot.setMoneyMultiplier(passives.moneyMultiplier);
    loot.setMagicModifier(passives.magicModifier);
}

} // namespace isles
