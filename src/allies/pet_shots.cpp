#include "allies/pet_shots.h"

#include "allies/party_icons.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"

#include <cmath>

namespace isles {
namespace {

constexpr Duration flight = 200ms;
constexpr double launchScale = 2;
constexpr double arrivalScale = 0.2;
/// How far from the middle of the target's hit box a shot may land.
constexpr int aimSpreadX = 35;
constexpr int aimSpreadY = 40;

std::size_t slotIndex(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

} // namespace

double shotTurn(Point from, Point to) {
    const Point delta = to - from;
    return std::atan(delta.y / delta.x) * 180 / 3.14;
}

PetShots::PetShots(Scope& game, Battle& owner, const AllyCollection& allies)
    : scope(&game), battle(owner), party(allies) {}

void PetShots::petAttack(int slot) {
    const std::optional<PartyAlly>& member = party.party(slot);
    // The ally was retired since the loop began: its loop ends here.
    if (!member)
        return;
    if (const std::optional<int> target = pickTarget())
        shoot(slot, *battle.encounter, *target);
    Task& timer = petsAttackTimer.at(slotIndex(slot));
    timer.cancel();
    timer = scope.after(member->petsAttackRate, [this, slot] { petAttack(slot); });
}

void PetShots::burst(int slot, int count) {
    scope.repeat(count, burstInterval, [this, slot] { petAttack(slot); });
}

std::optional<int> PetShots::pickTarget() const {
    if (battle.services.currentPage != Page::battle || !battle.encounter)
        return std::nullopt;
    const Encounter& encounter = *battle.encounter;
    for (int number = 1; number <= 2; ++number) {
        const EnemySlot& enemy = encounter.slot(number);
        if (!enemy.isDead() && enemy.enemySprite)
            return number;
    }
    return std::nullopt;
}

void PetShots::shoot(int slot, Encounter& encounter, int target) {
    battle.services.sounds.play(SoundBank::petAttackSound);
    const PartyAlly& member = *party.party(slot);
    const Point from = PartyIcons::restingPlace(slot);
    Scope& fight = encounter.life();
    const Node bullet =
        fight.own(fight.stage().addImageAtOwnSize("images/" + std::string(member.petsBullet) + ".png", from))
            .setScale(launchScale);
    Random& random = battle.services.random;
    const Point offset{static_cast<double>(random.between(-aimSpreadX, aimSpreadX)),
                       static_cast<double>(random.between(-aimSpreadY, aimSpreadY))};
    const EnemySlot& enemy = encounter.slot(target);
    // Aimed where the enemy stands at launch: the shot does not follow it.
    const Point middle = enemy.feet() - Point{0, enemy.type.enemyPhyH / 2.0};
    const Point aim = middle + offset;
    bullet.setRotation(shotTurn(from, middle));
    fight.tween(bullet, flight)
        .position(aim)
        .scale(arrivalScale)
        .thenRemove()
        .then([this, &encounter, slot, target, aim] {
            spawnSmallSplash(encounter.life(), aim, SplashColour::plain);
            // The damage as it is on arrival, a burst's doubling included; the target may have died in flight.
            if (const std::optional<PartyAlly>& shooter = party.party(slot))
                encounter.assignDamage(shooter->petsDmg, DamageKind::normal, target);
            battle.services.enemies.hitAni(encounter, target);
        });
}

} // namespace isles
