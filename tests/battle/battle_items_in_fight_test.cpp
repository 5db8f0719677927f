#include "battle/battle_hud.h"
#include "enemy_fixture.h"

#include <set>

namespace isles {
namespace {

/// How much of a marker's ring, where the blow lands, lies under a box, as a share of its area, counted on a grid of
/// tenths of a point.
double shareUnder(const ShownMarker& marker, const Box& box) {
    const double radius = marker.ringRadius;
    constexpr double step = 0.1;
    double inside = 0;
    double under = 0;
    for (double y = -radius; y <= radius; y += step)
        for (double x = -radius; x <= radius; x += step) {
            if (x * x + y * y > radius * radius)
                continue;
            ++inside;
            const Point at = marker.centre + Point{x, y};
            if (at.x >= box.left && at.x <= box.right && at.y >= box.top && at.y <= box.bottom)
                ++under;
        }
    return under / inside;
}

struct BattleItemsInFight : EnemyFixture {};

// Each boss fights on for a minute against a hero who cannot fall; a player must see every mark to block it, and two
// fingers on a mark must not drink a potion.
TEST_F(BattleItemsInFight, NoBossesMarkerLandsUnderTheBattleItems) {
    for (const EnemyKey boss :
         {enemy::bandit, enemy::samurai, enemy::daruma, enemy::spiderQueen, enemy::geisha, enemy::sumo}) {
        SCOPED_TRACE(boss.text());
        Encounter& encounter = encounterOf({boss});
        state.damageTakenFactor = 0;
        hero.playerStat[StatCode::mHP] = 1e9;
        state.currentHP = 1e9;
        enemies.moveEnemy(encounter, 1);
        std::set<std::pair<double, double>> seen;
        std::size_t under = 0;
        for (int frame = 0; frame < 60 * 30 && battle.encounter; ++frame) {
            engine.advance(std::chrono::microseconds(33'333));
            for (const ShownMarker& marker : markers()) {
                if (!seen.insert({marker.centre.x, marker.centre.y}).second)
                    continue;
                for (const BattleHud::ItemButton& item : battle.hud->items)
                    if (shareUnder(marker, item.button.bounds()) > 0.2) {
                        ++under;
                        break;
                    }
            }
        }
        EXPECT_GT(seen.size(), 10U);
        EXPECT_EQ(under, 0U) << "of " << seen.size() << " markers";
    }
}

} // namespace
} // namespace isles
