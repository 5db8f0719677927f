#include "whole_game.h"

#include "battle/encounter.h"
#include "battle/hud_cover.h"
#include "world/loot_card.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace isles {
namespace {

constexpr Point questIcon{455, 280};
constexpr Point firstBuilding{112, 82};
constexpr Point firstTier{370, 100};
constexpr Point arrow{240, 190};
constexpr Point fightButton{240, 160};
constexpr Point retreatIcon{30, 100};
constexpr Point retreatOK{310, 207};
constexpr Point playerStatIcon{30, 33};
constexpr Point pageReturnIcon{30, 290};
constexpr Point resultOK{360, 236};
constexpr Point chest{240, 250};
constexpr Point take{340, 220};
constexpr Point bagSlotOne{101, 211};
constexpr Point helmFrame{375, 60};
constexpr Point defeatLeave{170, 210};
constexpr Point defeatYes{310, 210};

/// The fingers of a player who holds one on Retreat while the first, finger 1, goes on playing.
constexpr int onRetreat = 7;
constexpr int holdingAnItem = 8;
constexpr int slashing = 9;

/// A returning player with a party of one, a sword that fells the first dungeon's enemies at a blow and a helm in the
/// bag, in the whole game over a folder in memory, worked by touches.
struct RetreatRoad : WholeGame<SeededRandom> {
    RetreatRoad() : WholeGame(SeededRandom{20261230}) {
        files.put("oldPlayer.data", "1");
        files.put("tutorial.data", "3");
        files.put("petsMap1.data", "4");
        putItem("sword", "Sword1", "dmg +999", "sword");
        putItem("1", "Helm1", "HPR +.02", "helm");
        start();
    }

    void putItem(const std::string& slot, const std::string& picture, const std::string& quality,
                 const std::string& kind) {
        files.put("itemSlots" + slot + ".data", picture);
        files.put("itemNames" + slot + ".data", "A " + kind);
        files.put("itemQualities" + slot + ".data", quality);
        files.put("itemRanks" + slot + ".data", "Common");
        files.put("itemTypes" + slot + ".data", kind);
        files.put("itemAttributes" + slot + ".data", "1");
        files.put("itemLevels" + slot + ".data", "0");
    }

    int shown(const std::string& content) const {
        return static_cast<int>(std::ranges::count_if(engine->stage.drawList(), [&](const DrawItem& item) {
            return item.object->content == content && item.alpha > 0;
        }));
    }
    bool asked() const { return shown("Retreat to town?") > 0; }
    /// Where the first visible object that shows `content` lies.
    Point placeOf(const std::string& content) const {
        for (const DrawItem& item : engine->stage.drawList())
            if (item.object->content == content && item.alpha > 0)
                return item.bounds().centre();
        ADD_FAILURE() << content << " is not shown";
        return {};
    }
    const Battle& fight() const { return game->fight(); }

    /// From the town's Quest icon to the first dungeon's travel screen, as it has come up.
    void setOut() {
        tap(questIcon);
        wait(1700ms);
        tap(firstBuilding);
        wait(600ms);
        tap(firstTier);
        wait(3500ms);
    }
    void askRetreat() {
        tap(retreatIcon);
        wait(300ms);
    }
    void confirmRetreat(const std::function<void(RetreatRoad&)>& meanwhile = {}) {
        tap(retreatOK);
        wait(300ms);
        // The town comes 2000 ms after the question has gone; the run's last touches fall in between.
        if (meanwhile)
            meanwhile(*this);
        wait(2100ms);
    }

    void stepToFight() {
        tap(arrow);
        wait(3200ms);
        ASSERT_EQ(shown("images/fightButton.png"), 1);
    }
    /// Slashes every enemy in front until none is left standing.
    void winFight() {
        for (int turn = 0; turn < 300 && fight().encounter && !fight().encounter->allEnemiesDown(); ++turn) {
            const Encounter& encounter = *fight().encounter;
            for (int number = 1; number <= encounter.enemyCount; ++number) {
                const EnemySlot& enemy = encounter.slot(number);
                if (enemy.enemyState == EnemyState::front && enemy.enemyHP > 0)
                    slash(enemy.enemyPhysics.bounds().centre());
            }
            wait(100ms);
        }
        ASSERT_TRUE(fight().encounter->allEnemiesDown());
    }
    void slash(Point middle) {
        down({middle.x - 40, middle.y}, slashing);
        wait(200ms);
        move({middle.x + 10, middle.y}, slashing);
        up({middle.x + 10, middle.y}, slashing);
    }
    /// The result screen's OK as soon as it acts, and the chest that follows.
    void toChest() {
        for (int turn = 0; turn < 300 && shown("images/chest.png") + shown("images/goldenChest.png") == 0; ++turn) {
            tap(resultOK);
            wait(100ms);
        }
        wait(400ms);
        ASSERT_EQ(shown("images/chest.png") + shown("images/goldenChest.png"), 1);
    }
    /// Steps and fights on until a chest shows its loot card: the boss's golden chest always holds an item.
    void walkToALootCard() {
        for (int step = 0; step < 4 && shown("Take") == 0; ++step) {
            tap(arrow);
            wait(3200ms);
            tap(fightButton);
            winFight();
            toChest();
            tap(chest);
            wait(2600ms);
            if (shown("Take") == 0)
                wait(600ms);
        }
    }
    /// The chest's loot, taken if it is an item, until the next arrow has come.
    void loot() {
        tap(chest);
        wait(2600ms);
        if (shown("Take") > 0) {
            tap(take);
            wait(300ms);
        }
        wait(600ms);
    }
    /// A step and its fight to the next arrow; true when the step was the boss's.
    bool playStep() {
        tap(arrow);
        const bool boss = shown("100%") > 0;
        wait(3200ms);
        tap(fightButton);
        winFight();
        toChest();
        loot();
        return boss;
    }
};

struct PendingMoment {
    const char* name;
    /// Plays to the moment and asks to retreat there, or as soon after as Retreat answers.
    std::function<void(RetreatRoad&)> reachAndAsk;
    /// Touches made while the town's picture covers the run, before the town comes.
    std::function<void(RetreatRoad&)> meanwhile = {};
};

/// A fight lost with a finger kept on Retreat, which lifts once the defeat dialog is up.
void reachDefeat(RetreatRoad& road) {
    road.stepToFight();
    road.down(retreatIcon, onRetreat);
    road.tap(fightButton);
    for (int turn = 0; turn < 6000 && road.game->page() != Page::gameOver; ++turn)
        road.wait(100ms);
    ASSERT_EQ(road.game->page(), Page::gameOver);
    road.wait(1000ms);
    road.up(retreatIcon, onRetreat);
    road.wait(300ms);
}

const std::vector<PendingMoment>& pendingMoments() {
    static const std::vector<PendingMoment> moments{
        {"the first arrow", [](RetreatRoad& road) { road.askRetreat(); }},
        {"the arrow after a won fight's loot",
         [](RetreatRoad& road) {
             road.playStep();
             road.askRetreat();
         }},
        {"a step's walk",
         [](RetreatRoad& road) {
             road.tap(arrow);
             road.wait(300ms);
             road.askRetreat();
         }},
        {"an encounter that comes beneath the question",
         [](RetreatRoad& road) {
             road.tap(arrow);
             road.wait(1600ms);
             road.askRetreat();
             road.wait(1000ms);
             ASSERT_TRUE(road.fight().encounter);
         }},
        {"a waiting Fight button",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.askRetreat();
         }},
        {"a fight on, with a finger kept on Retreat",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.down(retreatIcon, onRetreat);
             road.tap(fightButton);
             road.wait(1000ms);
             ASSERT_EQ(road.game->page(), Page::battle);
             road.up(retreatIcon, onRetreat);
             road.wait(300ms);
         }},
        {"the defeat dialog, with a finger kept on Retreat", reachDefeat},
        {"the defeat dialog's Leave, pressed on the way to town", reachDefeat,
         [](RetreatRoad& road) {
             road.tap(defeatLeave);
             road.wait(300ms);
             EXPECT_EQ(road.game->page(), Page::free);
         }},
        {"the defeat dialog's revival, chosen on the way to town", reachDefeat,
         [](RetreatRoad& road) {
             // Free in the first dungeon.
             road.tap(defeatYes);
             road.wait(300ms);
             EXPECT_EQ(road.game->page(), Page::battle);
         }},
        {"a bomb that wins the fight on the way to town",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.down(retreatIcon, onRetreat);
             road.tap(fightButton);
             road.wait(1000ms);
             // The blast comes 1900 ms after the throw, and the result screen 1400 ms after the kill: just
             // before the town.
             road.tap(road.placeOf("images/bomb.png"));
             road.wait(1000ms);
             road.up(retreatIcon, onRetreat);
             road.wait(300ms);
         },
         [](RetreatRoad& road) {
             road.wait(2100ms);
             EXPECT_GT(road.game->progress().profile.playerExp(), 0) << "the won fight's experience";
         }},
        {"a won fight's experience being counted",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.tap(fightButton);
             road.winFight();
             road.wait(600ms + 900ms);
             ASSERT_EQ(road.shown("OK"), 1);
             // Retreat waits for the count, which always ends in the profile.
             road.askRetreat();
             EXPECT_FALSE(road.asked());
             road.toChest();
             EXPECT_GT(road.game->progress().profile.playerExp(), 0);
             road.askRetreat();
         }},
        {"a waiting chest",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.tap(fightButton);
             road.winFight();
             road.toChest();
             road.askRetreat();
         }},
        {"a loot card",
         [](RetreatRoad& road) {
             road.walkToALootCard();
             ASSERT_EQ(road.shown("Take"), 1);
             road.askRetreat();
         }},
        {"the boss step",
         [](RetreatRoad& road) {
             for (int step = 0; step < 4; ++step) {
                 road.tap(arrow);
                 if (road.shown("100%") > 0)
                     break;
                 road.wait(3200ms);
                 road.tap(fightButton);
                 road.winFight();
                 road.toChest();
                 road.loot();
             }
             ASSERT_EQ(road.shown("100%"), 1);
             road.wait(500ms);
             road.askRetreat();
         }},
        {"the arrow after the boss's loot",
         [](RetreatRoad& road) {
             bool boss = false;
             for (int step = 0; step < 4 && !boss; ++step)
                 boss = road.playStep();
             ASSERT_TRUE(boss);
             road.askRetreat();
         }},
        {"the inventory page, opened beside a waiting Fight button with a finger kept on Retreat",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.down(retreatIcon, onRetreat);
             road.tap(playerStatIcon);
             road.wait(300ms);
             ASSERT_EQ(road.game->page(), Page::inventory);
             road.up(retreatIcon, onRetreat);
             road.wait(300ms);
         }},
        {"an item held on that inventory page",
         [](RetreatRoad& road) {
             road.stepToFight();
             road.down(retreatIcon, onRetreat);
             road.tap(playerStatIcon);
             road.wait(300ms);
             road.down(bagSlotOne, holdingAnItem);
             road.move(helmFrame, holdingAnItem);
             ASSERT_EQ(road.game->progress().hero.playerStat[StatCode::HPR], 0.02) << "the helm's preview";
             road.up(retreatIcon, onRetreat);
             road.wait(300ms);
         }},
        {"an encounter that comes beneath the inventory page",
         [](RetreatRoad& road) {
             road.tap(arrow);
             road.tap(playerStatIcon);
             road.wait(3200ms);
             ASSERT_EQ(road.game->page(), Page::inventory);
             ASSERT_TRUE(road.fight().encounter);
             road.tap(pageReturnIcon);
             road.wait(300ms);
             road.askRetreat();
         }},
    };
    return moments;
}

TEST(RetreatRoad, ARetreatAtEachPendingMomentGivesACleanWorkingTown) {
    for (const PendingMoment& moment : pendingMoments()) {
        SCOPED_TRACE(moment.name);
        RetreatRoad road;
        // A first run, left at once, starts the party's shot loops, which last as long as the game.
        road.setOut();
        road.askRetreat();
        road.confirmRetreat();
        road.wait(30s);
        const LiveCounts inTown = road.engine->liveCounts();

        road.setOut();
        moment.reachAndAsk(road);
        ASSERT_TRUE(road.asked());
        road.confirmRetreat(moment.meanwhile);
        // A finger that held an item lifts in the town.
        road.up(helmFrame, holdingAnItem);

        const Game& game = *road.game;
        EXPECT_EQ(game.page(), Page::free);
        EXPECT_EQ(game.currentDungeon(), "0");
        EXPECT_FALSE(road.fight().encounter);
        EXPECT_FALSE(road.fight().hud);
        EXPECT_FALSE(road.engine->touches.isMultitouch());
        for (const char* gone :
             {"images/frontArrow.png", "images/fightButton.png", "images/tutorial.png", "images/chest.png",
              "images/goldenChest.png", "images/dangerSign.png", "Take", "Retreat to town?", "Retreat"})
            EXPECT_EQ(road.shown(gone), 0) << gone;
        EXPECT_EQ(road.shown("Player Stat"), 1) << "the town's icon alone";
        const Profile& profile = game.progress().profile;
        EXPECT_EQ(road.files.text("money.data"), std::to_string(profile.money()));
        road.wait(30s);
        EXPECT_EQ(road.engine->liveCounts(), inTown);

        // The town works: the next run sets out and walks as the first did.
        const PlayerStat stats = game.progress().hero.playerStat;
        const std::optional<Item> helm = game.progress().items.item(ItemSlotKey::bag(1));
        road.setOut();
        road.stepToFight();
        EXPECT_EQ(road.shown("images/frontArrow.png"), 0);

        // Nothing of the run is left in the hero's stats or the bag: a restart finds the same.
        road.start();
        EXPECT_EQ(road.game->progress().hero.playerStat, stats);
        EXPECT_EQ(road.game->progress().items.item(ItemSlotKey::bag(1)), helm);
    }
}

TEST(RetreatRoad, AFullBagsMessageOverTheLootCardReadsBelowTheBattleHud) {
    RetreatRoad road;
    for (int slot = 2; slot <= 36; ++slot)
        road.putItem(std::to_string(slot), "Sword1", "dmg +1  ", "sword");
    road.start();
    road.setOut();
    road.walkToALootCard();
    ASSERT_EQ(road.shown("Take"), 1);
    ASSERT_FALSE(road.game->progress().items.findEmptySlot());
    road.tap(take);
    road.wait(100ms);
    Box message;
    for (const DrawItem& item : road.engine->stage.drawList())
        if (item.object->content == LootCard::fullBag)
            message = item.bounds();
    ASSERT_GT(message.size().width, 0);
    EXPECT_THAT(hudPartsUnder(*road.fight().hud, message), testing::IsEmpty());
    EXPECT_LT(message.bottom, stageSize.height / 4) << "near the top of the stage";
}

} // namespace
} // namespace isles
