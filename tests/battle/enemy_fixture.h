#pragma once

#include "battle/enemy_driver.h"
#include "battle/enemy_slot.h"
#include "battle_fixture.h"
#include "support/steered_random.h"

#include <tuple>

namespace isles {

/// One marker as the stage shows it: its red disc and its ring.
struct ShownMarker {
    Point centre;
    /// The disc's radius as drawn now, and the ring's.
    double discRadius = 0;
    double ringRadius = 0;
};

/// A run with the real enemies, their behaviour driven step by step.
struct EnemyFixture : BattleRig<SteeredRandom, EnemyBehaviour> {
    /// An encounter of `count` enemies of the given keys, set up but not started; the fight's page is on.
    Encounter& encounterOf(std::initializer_list<EnemyKey> keys) {
        world.dungeon = keys.size() == 1 ? DungeonCode{1, Tier::a} : DungeonCode{7, Tier::a};
        world.boss = keys.size() == 2;
        battle.main(run);
        // The enemies have faded in and the sword hand has come.
        engine.advance(1000ms);
        Encounter& encounter = *battle.encounter;
        int number = 1;
        for (const EnemyKey key : keys)
            feedEnemyData(encounter.slot(number++), key);
        encounter.enemiesAlive = static_cast<int>(keys.size());
        page = Page::battle;
        random.asked.clear();
        return encounter;
    }

    /// The slot's enemy stands near (or far) at `x`, its sprite and shadow where the move tables put them.
    static void standAt(Encounter& encounter, int slot, EnemyState where, double x) {
        EnemySlot& enemy = encounter.slot(slot);
        enemy.enemyState = where;
        const bool near = where == EnemyState::front;
        enemy.enemySprite.setPosition({x, near ? 370.0 : 280.0});
        enemy.enemySprite.setScale((near ? 1 : 0.65) * enemy.type.enemyScaleCorrect);
        enemy.enemyShadow.setPosition({x, near ? 355.0 : 265.0});
    }

    /// The attack layer's markers, back to front, in the layer's own points: the scene's pulses do not move them.
    std::vector<ShownMarker> markers() const {
        std::vector<ShownMarker> shown;
        std::vector<const DisplayObject*> rings;
        for (const DrawItem& item : engine.stage.drawList()) {
            const DisplayObject& object = *item.object;
            if (object.kind == ObjectKind::circle && object.colour == Colour{200, 0, 0})
                shown.push_back({{object.x, object.y}, object.size.width / 2 * object.xScale});
            if (object.content == "images/hitCircle.png")
                rings.push_back(&object);
        }
        for (ShownMarker& marker : shown)
            for (const DisplayObject* ring : rings)
                if (distance({ring->x, ring->y}, marker.centre) < 1e-6)
                    marker.ringRadius = ring->size.width / 2;
        return shown;
    }
    /// Every image of `file` that shows, by its bounds.
    std::vector<Box> shownImages(const std::string& file) const {
        std::vector<Box> boxes;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::image && item.object->content == file)
                boxes.push_back(item.bounds());
        return boxes;
    }
    /// The centres of the markers, rounded to a hundredth of a point.
    std::vector<Point> markerCentres() const {
        std::vector<Point> centres;
        for (const ShownMarker& marker : markers())
            centres.push_back({std::round(marker.centre.x * 100) / 100, std::round(marker.centre.y * 100) / 100});
        return centres;
    }

    /// A marker expected at `at` from `from` until `until`, both counted from now.
    struct TimedMark {
        Point at;
        Duration from;
        Duration until;
        double radius = 25;
    };
    /// Walks the clock through every moment a marker should appear or go, and compares the markers shown.
    void expectTimeline(const std::vector<TimedMark>& marks) {
        const Duration start = engine.now();
        std::vector<Duration> moments{0ms};
        for (const TimedMark& mark : marks)
            moments.insert(moments.end(), {mark.from, mark.until - 1ms, mark.until});
        std::ranges::sort(moments);
        for (const Duration moment : moments) {
            engine.advance(start + moment - engine.now());
            std::vector<std::tuple<double, double, double>> expected;
            for (const TimedMark& mark : marks)
                if (mark.from <= moment && moment < mark.until)
                    expected.emplace_back(std::round(mark.at.x * 100) / 100, std::round(mark.at.y * 100) / 100,
                                          mark.radius);
            std::vector<std::tuple<double, double, double>> shown;
            for (const ShownMarker& marker : markers())
                shown.emplace_back(std::round(marker.centre.x * 100) / 100, std::round(marker.centre.y * 100) / 100,
                                   marker.ringRadius);
            std::ranges::sort(expected);
            std::ranges::sort(shown);
            EXPECT_EQ(shown, expected) << "at " << inMilliseconds(moment) << " ms";
        }
    }

    void taps(int count) {
        for (int each = 0; each < count; ++each)
            tap();
    }
    /// Both fingers down, holding the sword's block box over `at`.
    void blockAt(Point at) {
        const Point hand = at - Point{-60, 0};
        send(TouchPhase::began, hand - Point{10, 0}, 1);
        send(TouchPhase::began, hand + Point{10, 0}, 2);
    }
    /// How many behaviour steps have begun since the draws were last cleared: each draws its pace once.
    int stepsTaken() const { return static_cast<int>(std::ranges::count(random.asked, std::pair{50, 150})); }
};

/// Enemy types by their catalogue number, at level 1.
namespace enemy {
inline constexpr EnemyKey ninjaGirl{1, 1};   // "both", ninjaBullet
inline constexpr EnemyKey cursedArmor{2, 1}; // "melee"
inline constexpr EnemyKey recruit{3, 1};     // "charge"
inline constexpr EnemyKey captain{5, 1};     // "champion charger"
inline constexpr EnemyKey sirDaruma{12, 1};  // "both 2"
inline constexpr EnemyKey evilDaruma{13, 1}; // "both 3"
inline constexpr EnemyKey spider{14, 1};     // "spider"
inline constexpr EnemyKey overlord{16, 1};   // "champion spider"
inline constexpr EnemyKey bandit{25, 1};
inline constexpr EnemyKey samurai{26, 1};
inline constexpr EnemyKey daruma{27, 1};
inline constexpr EnemyKey spiderQueen{28, 1};
inline constexpr EnemyKey geisha{29, 1};
inline constexpr EnemyKey sumo{30, 1};
} // namespace enemy

} // namespace isles
