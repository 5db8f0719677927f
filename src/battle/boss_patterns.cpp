/*
 * Holds the bosses' own attacks and movements, as branches of an enemy's step. The step asks
 * `bossNearAttack`, `bossChargeAttack` or `bossShot`, which pick a pattern by attack type and
 * report whether one ran; otherwise ordinary behaviour goes on. A pattern starts its animation and
 * turns a table of marks into enemy attacks, at once or through timers. Volley timers live in the
 * encounter's `life()`, while the fog uses `specials`. Work that fires later captures the
 * encounter and the slot number and looks the slot up again.
 */
#include "battle/boss_patterns.h"

#include "battle/boss_volleys.h"
#include "battle/encounter.h"
#include "battle/enemy_animation.h"
#include "battle/markers.h"
#include "battle/specials.h"

#include <array>
#include <span>

namespace isles {
namespace {

using enum AttackType;

/// The geisha's attacks fly at the middle of the stage, the draws shrunk to a few points.
constexpr double geishaShrink = 60;
constexpr Duration geishaFirstFrame = 1ms;
constexpr double sumoReach = 15;
constexpr Duration fogFade = 1000ms;
constexpr double belowHalf = 0.5;
constexpr double banditRowBelow = 0.3;
constexpr double dualBombsBelow = 0.3;

// Given before the slow factor. Callers add a mark's extra first and pass the sum through
// `slowed`, so that both parts stretch alike.
Duration windUp(const StepContext& step) {
    return step.slot.stats.enemyAttackSpeed;
}

/// Launches every mark of `volley` at once from `origin`, taking A plus its extra.
void launchVolley(const StepContext& step, Point origin, std::span<const VolleyMark> volley) {
    // The marks start together and differ in their time: the blade triple's are all due at A + 200
    // ms, while a sweep's fall due 50 ms apart.
    for (const VolleyMark& mark : volley)
        spawnEnemyAttack(step.encounter, step.slowed(windUp(step) + mark.extra), origin + mark.offset, std::nullopt);
}

// As y grows downwards, a negative rise lifts row 1 and lowers row -1: with -60 they lie 60 above
// and 60 below the origin. A rise of 0 puts every row on the origin's line.
void launchFan(const StepContext& step, Point origin, std::span<const FanMark> fan, int rowRise) {
    for (const FanMark& mark : fan)
        spawnEnemyAttack(step.encounter, step.slowed(windUp(step) + mark.extra),
                         origin + Point{mark.x, double(mark.row * rowRise)}, std::nullopt);
}

/// Launches each mark after its delay, from where the sprite stands then; a mark due once the enemies are gone is
/// dropped.
void launchFollowing(const StepContext& step, std::span<const VolleyMark> volley, Point shift) {
    Encounter& encounter = step.encounter;
    const int number = step.number;
    for (const VolleyMark& mark : volley) {
        // The time and the offset are fixed when the volley begins; the sprite's position is read
        // at launch, so the marks follow a boss that moves.
        const auto launch = [&encounter, number, time = step.slowed(windUp(step) + mark.extra),
                             offset = mark.offset + shift] {
            const EnemySlot& slot = encounter.slot(number);
            if (slot.enemySprite)
                spawnEnemyAttack(encounter, time, slot.feet() + offset, std::nullopt);
        };
        // A mark without delay is launched within this call, from where the boss stands now.
        if (mark.delay == 0ms)
            launch();
        else
            encounter.life().after(step.slowed(mark.delay), launch);
    }
}

void banditNear(const StepContext& step, int ox, int oy) {
    Encounter& encounter = step.encounter;
    attackAni(encounter, step.number, step.slowed(windUp(step)));
    // The height comes from the attack line and not from the feet, so the blades stay level
    // wherever the boss stands.
    const Point origin{step.slot.feet().x + ox / 2.0, attackLine + oy};
    if (step.draw({1, 2}) == 2) {
        launchVolley(step, origin, bladeTriple);
        return;
    }
    // At half health or more the fan is its first five marks. Below that all fifteen are launched,
    // the later rows at a drawn rise between 40 and 100.
    if (step.slot.healthShare() >= belowHalf) {
        launchFan(step, origin, std::span(banditFan).first(banditFanFirstRow), 0);
        return;
    }
    const int rowRise = step.draw({-100, -40});
    launchFan(step, origin, banditFan, rowRise);
    // The later rows are launched already and merely take longer; this adds the swing that goes
    // with them. Its first frame's time is worked out now, as the step is not kept.
    encounter.life().after(step.slowed(banditFanSecondSwing),
                           [&encounter, number = step.number, firstFrame = step.slowed(windUp(step))] {
                               attackAni(encounter, number, firstFrame);
                           });
}

void samuraiNear(const StepContext& step, int ox, int oy) {
    attackAni(step.encounter, step.number, step.slowed(windUp(step)));
    launchVolley(step, {step.slot.feet().x + ox / 2.0, attackLine + oy}, bladeTriple);
}

void geishaShot(const StepContext& step, int ox, int oy) {
    attackAni(step.encounter, step.number, geishaFirstFrame);
    // Offsets are divided by 60, so a draw of 120 moves the shot just 2 points from the centre.
    const Point at = stageCentre + Point{ox / geishaShrink, oy / geishaShrink};
    spawnEnemyAttack(step.encounter, step.slowed((windUp(step) + windUpMargin) * 2), at,
                     step.slot.type.enemyBulletFileName);
}

void sumoNear(const StepContext& step, int ox, int oy) {
    attackAni(step.encounter, step.number, step.slowed(windUp(step)));
    // Sideways the draw counts for a fifteenth, so 30 shifts the marks by 2; the height is taken
    // in full.
    launchFollowing(step, sumoStomp, {ox / sumoReach, double(oy)});
}

void samuraiShot(const StepContext& step, Point main) {
    fireAni(step.encounter, samuraiShotFlashes, step.slowed(samuraiShotFlashInterval), 0);
    const auto bullet = step.slot.type.enemyBulletFileName;
    Point at = main;
    for (std::size_t link = 0; link < samuraiShotChain.size(); ++link) {
        // Each link starts from the one before, so the chain can wander: after four steps it lies
        // at most 120 across and 80 up or down from the main mark.
        if (link > 0)
            at = at + Point{double(step.draw({-30, 30})), double(step.draw({-20, 20}))};
        // With A at 1000 ms and no slowing, the first link takes (1000 + 200) x 2 = 2400 ms and
        // the last 2800 ms.
        spawnEnemyAttack(step.encounter, step.slowed((windUp(step) + samuraiShotChain[link]) * 2), at, bullet);
        if (link == 0)
            step.encounter.battle.services.sounds.play(SoundBank::enemyAttackSound);
    }
}

void spiderBossShot(const StepContext& step) {
    Encounter& encounter = step.encounter;
    attackAni(encounter, step.number, step.slowed(windUp(step)));
    for (const VolleyMark& web : spiderWebs) {
        const Duration time = step.slowed((windUp(step) + web.extra) * 2);
        // The webs have fixed places on the stage, so a delayed one needs nothing from the sprite,
        // unlike the marks of `launchFollowing`.
        const auto launch = [&encounter, time, at = web.offset] {
            spawnEnemyAttack(encounter, time, at, std::nullopt, MarkerKind::web);
        };
        if (web.delay == 0ms)
            launch();
        else
            encounter.life().after(step.slowed(web.delay), launch);
    }
    encounter.battle.services.sounds.play(SoundBank::enemyAttackSound);
    const Node bigWeb = encounter.enemyAttackLayer.addImage("images/bigWeb.png", stageSize, stageCentre).setAlpha(0);
    const Duration fade = step.slowed(bigWebFade);
    encounter.life().tween(bigWeb, fade).alpha(1);
    encounter.life().tween(bigWeb, fade).delay(fade).alpha(0);
    // Growth lasts as long as both fades together, 1400 ms before slowing, so the picture is
    // removed once it has faded out.
    encounter.life().tween(bigWeb, fade * 2).scale(1.2).thenRemove();
}

void banditCharge(const StepContext& step, int cy) {
    attackAni(step.encounter, step.number, step.slowed(windUp(step) + windUpMargin));
    const double y = attackLine + cy;
    if (step.slot.healthShare() < banditRowBelow) {
        // The origin's x is 0 because this row's marks carry stage positions; the two charges
        // below are laid about the landing point.
        launchVolley(step, {0, y}, banditChargeRow);
        return;
    }
    const Point landing{step.lane + 40.0 * step.d, y};
    if (step.draw({1, 2}) == 1)
        launchVolley(step, landing, banditChargeSweep);
    else
        launchVolley(step, landing, banditChargeBurst);
}

// Returns a pause for the power charge alone. With nothing returned, the pattern sets no pause of
// its own.
std::optional<Duration> sumoCharge(const StepContext& step, int cy, double startY) {
    if (step.slot.healthShare() < sumoPowerBelow) {
        spawnEnemyAttack(step.encounter, step.slowed(windUp(step) + windUpMargin),
                         {step.lane + 120.0 * step.d, startY + cy}, std::nullopt, MarkerKind::power);
        moveAni(step.encounter, step.number, sumoPowerHold);
        return step.slowed(sumoPowerHold);
    }
    attackAni(step.encounter, step.number, step.slowed(windUp(step) + windUpMargin));
    // The trail has no mark without delay: its first is launched after 200 ms, when the run is
    // under way.
    launchFollowing(step, sumoChargeTrail, {0, double(cy)});
    return std::nullopt;
}

} // namespace

bool throwsBombs(const EnemySlot& slot) {
    // Told by name, since its attack type is that of an ordinary charger and `isBoss` has no type
    // to match.
    return slot.type.enemyName == "darumaBoss";
}

void throwBombs(const StepContext& step) {
    spawnBomb(step.encounter);
    // A second bomb joins the first below 30 per cent health.
    if (step.slot.healthShare() < dualBombsBelow)
        spawnBomb(step.encounter);
}

bool bossNearAttack(const StepContext& step, int ox, int oy) {
    if (step.isBoss(banditBoss))
        banditNear(step, ox, oy);
    else if (step.isBoss(samuraiBoss))
        samuraiNear(step, ox, oy);
    else if (step.isBoss(geishaBoss))
        geishaShot(step, ox, oy);
    else if (step.isBoss(sumoBoss))
        sumoNear(step, ox, oy);
    else
        return false;
    return true;
}

ChargeAttack bossChargeAttack(const StepContext& step, int cy, double startY) {
    if (step.isBoss(banditBoss)) {
        banditCharge(step, cy);
        // The bandit's pattern replaces the ordinary attack but leaves the pause open.
        return {true, std::nullopt};
    }
    if (step.isBoss(sumoBoss))
        return {true, sumoCharge(step, cy, startY)};
    return {};
}

bool bossShot(const StepContext& step, Point main) {
    if (step.isBoss(samuraiBoss)) {
        samuraiShot(step, main);
    } else if (step.isBoss(geishaBoss)) {
        // Turns the stage point back into an offset from the centre, which `geishaShot` then
        // shrinks. The sound is played here because a near attack reaches that function with its
        // sound already played.
        geishaShot(step, int(main.x - stageCentre.x), int(main.y - stageCentre.y));
        step.encounter.battle.services.sounds.play(SoundBank::enemyAttackSound);
    } else if (step.isBoss(spiderBoss)) {
        spiderBossShot(step);
    } else {
        return false;
    }
    return true;
}

Duration samuraiDash(const StepContext& step) {
    Encounter& encounter = step.encounter;
    Scope& scope = encounter.life();
    const EnemySlot& slot = step.slot;
    // All the legs are queued at once, their delays counted from the start of the dash. The
    // sideways jump at 400 ms takes place off the top, and the last leg ends at 5400 ms, just when
    // the returned pause does.
    for (const DashLeg& leg : samuraiDashLegs) {
        Tween tween = scope.tween(slot.enemySprite, step.slowed(leg.length));
        tween.delay(step.slowed(leg.at));
        tween.to(leg.axis == DashLeg::x ? Property::x : Property::y, leg.to);
    }
    // The shadow goes to the start of the run at once and waits there. Its tween must keep the
    // times and the end of the table's fourth leg, or it parts from the sprite.
    slot.enemyShadow.setPosition(samuraiDashShadowStart);
    scope.tween(slot.enemyShadow, step.slowed(samuraiDashRunLength))
        .delay(step.slowed(samuraiDashRunAt))
        .x(samuraiDashRunTo);
    // The volley keeps the pace of the step that began the dash, however the slow factor stands when it fires.
    const Duration flashInterval = step.slowed(samuraiDashFlashInterval);
    std::array<Duration, samuraiDashShots> shotTimes{};
    // Shots launched together fall due one after another: with A at 1000 ms, shot 1 takes 2300 ms
    // and shot 10 takes 5000 ms, before slowing.
    for (int shot = 1; shot <= samuraiDashShots; ++shot)
        shotTimes.at(static_cast<std::size_t>(shot - 1)) =
            step.slowed((windUp(step) + samuraiDashShotExtra * shot) * 2);
    scope.after(step.slowed(samuraiDashRunAt), [&encounter, flashInterval, shotTimes] {
        const EnemySlot& samurai = encounter.slot(1);
        // A samurai that is gone when the run would begin fires nothing.
        if (!samurai.enemySprite)
            return;
        fireAni(encounter, samuraiDashShots, flashInterval, samuraiDashSweep);
        for (int shot = 1; shot <= samuraiDashShots; ++shot) {
            const double y = encounter.battle.services.random.between(100, 220);
            // The shots cover the stage from x 80 to x 440 in steps of 40, each at its own drawn
            // height.
            spawnEnemyAttack(encounter, shotTimes.at(static_cast<std::size_t>(shot - 1)),
                             {samuraiDashShotSpacing * (shot + 1), y}, samurai.type.enemyBulletFileName);
        }
    });
    return step.slowed(samuraiDashPause);
}

bool teleports(const StepContext& step) {
    return step.isBoss(geishaBoss);
}

void fogTeleport(const StepContext& step, const Move& move) {
    Encounter& encounter = step.encounter;
    fogAppears(encounter);
    // The jump waits for the length of the move, while the fog gathers. Sprite and shadow are set
    // outright, without tweens, and then the fog lifts.
    encounter.specials.after(move.length, [&encounter, number = step.number, move] {
        const EnemySlot& slot = encounter.slot(number);
        if (!slot.enemySprite)
            return;
        slot.enemySprite.setPosition(move.feet);
        // A move without a share keeps the present size. Otherwise the share is multiplied by the
        // type's own correction: 0.8 with 0.5 gives 0.4.
        if (move.scaleShare)
            slot.enemySprite.setScale(*move.scaleShare * slot.type.enemyScaleCorrect);
        slot.enemyShadow.setPosition(move.shadow);
        fogDisappears(encounter);
    });
}

// The fog lies on the game's own layers: its tweens are special effects of the encounter, which a win or "Leave"
// ends before it hides the fog.
void fogAppears(Encounter& encounter) {
    // `Battle::initBattleGraphics` must have made the layers before the fog is called for.
    const EffectLayers& layers = *encounter.battle.layers;
    encounter.specials.tween(layers.fog1, fogFade).alpha(0.6);
    encounter.specials.tween(layers.fog2, fogFade).alpha(1);
    layers.bringFogToFront();
}

void fogDisappears(Encounter& encounter) {
    const EffectLayers& layers = *encounter.battle.layers;
    // Fades from whatever alpha the fog has reached, and keeps the layers for the next teleport.
    encounter.specials.tween(layers.fog1, fogFade).alpha(0);
    encounter.specials.tween(layers.fog2, fogFade).alpha(0);
}

} // namespace isles
