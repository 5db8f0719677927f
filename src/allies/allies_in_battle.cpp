#include "allies/allies_in_battle.h"

#include "allies/skill_effects.h"
#include "allies/skill_show.h"

namespace isles {
namespace {

/// The skill's shade loses this share of its height every frame for each unit of the cool-down value.
constexpr double cooldownPerFrame = 60;

} // namespace

AlliesInBattle::AlliesInBattle(Scope& game, AllyCollection& allies, Battle& owner)
    : scope(&game), party(allies), battle(owner), shots(game, owner, allies) {
    experienceHeard = party.onExperienceChange([this](int index) { tellStep(index); });
}

Node AlliesInBattle::spawnPets(Scope& run, Node sceneGroup) {
    icons.close();
    icons = run.open<PartyIcons>(sceneGroup, party);
    for (int slot = 1; slot <= partySize; ++slot) {
        if (std::optional<PartyAlly>& member = party.party(slot)) {
            member->petsSkillReady = false;
            // Outside a fight this shoots nothing and only times the loop afresh.
            shots.petAttack(slot);
        }
    }
    return icons->petsGroup;
}

void AlliesInBattle::bringIconsToFront() {
    if (icons)
        icons->petsGroup.toFront();
}

void AlliesInBattle::updatePetsCooldown() {
    if (!icons)
        return;
    for (int slot = 1; slot <= partySize; ++slot) {
        std::optional<PartyAlly>& member = party.party(slot);
        if (!member || !icons->slot(slot))
            continue;
        const double share = cooldownPerFrame / static_cast<double>(member->petsSkillCD);
        if (icons->coolDown(slot, share) && !member->petsSkillReady) {
            petReady(slot);
            member->petsSkillReady = true;
        }
    }
}

void AlliesInBattle::petReady(int slot) {
    icons->petReady(slot, [this, slot](const Touch& touch) { return onPetSkillTouch(slot, touch); });
}

bool AlliesInBattle::onPetSkillTouch(int slot, const Touch& touch) {
    // Any release on the ready icon fires it, wherever the touch began: the icons have always worked so.
    if (touch.phase != TouchPhase::ended || battle.services.currentPage != Page::battle)
        return false;
    std::optional<PartyAlly>& member = party.party(slot);
    if (!member)
        return false;
    Scope& run = icons->life();
    showSkillBanner(run, member->petsID, slot);
    icons->spend(slot);
    member->petsSkillReady = false;
    SkillUse use{battle, party, shots, run, slot, member->petsSkill.parameter};
    applySkill(use, member->petsSkill.effect, scope);
    // The fight's own touch listener hears the release too.
    return false;
}

std::optional<PartyMember> AlliesInBattle::partyMember(int slot) const {
    const std::optional<PartyAlly>& member = party.party(slot);
    if (!member)
        return std::nullopt;
    return PartyMember{member->petsMap, member->petsExp};
}

void AlliesInBattle::addPetExp(int slot, std::int64_t gain, std::function<void(const ExpStep&)> shown) {
    const std::optional<int> index = party.petsMap(slot);
    if (!index)
        return;
    const CollectionEntry& ally = party.entry(*index);
    if (ally.petsLevel < allyMaxLevel) {
        // A gain that joins one still stepping is shown from where that one has got to, to both totals.
        const auto running = shownGains.find(*index);
        const std::int64_t total = (running == shownGains.end() ? ally.petsExp : running->second.total) + gain;
        shownGains[*index] = {ally.petsLevel, ally.petsExp, total, std::move(shown)};
    }
    party.addPetExp(slot, gain, scope);
}

void AlliesInBattle::tellStep(int index) {
    const auto found = shownGains.find(index);
    if (found == shownGains.end())
        return;
    ShownGain& gain = found->second;
    const CollectionEntry& ally = party.entry(index);
    const ExpStep step{gain.level, gain.petsExp, gain.total, ally.petsLevel > gain.level};
    const auto shown = gain.shown;
    gain.level = ally.petsLevel;
    gain.petsExp = ally.petsExp;
    if (!step.levelUp || ally.petsLevel == allyMaxLevel)
        shownGains.erase(found);
    shown(step);
}

} // namespace isles
