/*
 * Checks that potions and other battle items are dead once a run has ended, although their buttons
 * are still on the stage. Each way of ending is played in a game of its own up to the point where
 * the run is over but the town isn't back; the test then presses the item buttons and looks for
 * any effect.
 */
#include "world/run_fixture.h"

#include "battle/battle_hud.h"

namespace isles {
namespace {

constexpr DungeonCode fifthDungeon{5, Tier::a};

// `end` gets a game whose run has just started, and must stop while the battle HUD still exists,
// since the test presses its buttons.
struct RunEnding {
    const char* name;
    std::function<void(RunGame&)> end;
};

/// The three ways a run ends, each taken as a player would, up to the moment it has ended.
const std::vector<RunEnding>& runEndings() {
    static const std::vector<RunEnding> endings{
        {"the completion tap",
         [](RunGame& game) {
             // Puts the run in the state after a beaten boss, so that the arrow tap completes the
             // dungeon instead of taking a step.
             game.run().isBossBattle = true;
             game.run().travelProgress = game.run().dungeon.length;
             game.tap(RunGame::arrowAt);
         }},
        {"the Retreat question's OK",
         [](RunGame& game) {
             game.tap(RunGame::retreatAt);
             game.engine.advance(300ms);
             game.tap(RetreatConfirmation::okAt);
             game.engine.advance(300ms);
         }},
        {"the defeat dialog's Leave",
         [](RunGame& game) {
             game.stepToEncounter();
             game.progress.hero.currentHP = 1;
             game.enemies.attacking = true;
             game.tap(stageCentre, 5);
             for (int wait = 0; wait < 50 && !game.ending.defeatDialog; ++wait)
                 game.engine.advance(100ms);
             ASSERT_TRUE(game.ending.defeatDialog);
             game.engine.advance(1000ms);
             game.press(game.ending.defeatDialog->leaveButton);
             game.engine.advance(300ms);
         }},
    };
    return endings;
}

TEST(RunEnd, NoConsumableActsOnceTheRunHasEnded) {
    for (const RunEnding& ending : runEndings()) {
        SCOPED_TRACE(ending.name);
        RunGame game;
        game.startRun(fifthDungeon);
        ending.end(game);
        // Without the HUD there would be no buttons to press, and the checks below would pass for
        // nothing.
        ASSERT_TRUE(game.battle.hud);
        game.engine.advance(1000ms);
        // Health that a potion could restore, in the moments before the town comes back.
        game.progress.hero.currentHP = 10;
        // Taken after the ending and before the presses, so the comparison sees just what the
        // presses change. A potion used would show in three ways: health, saved count and sound.
        const std::optional<std::string> potions = game.files.text("potion.data");
        for (const BattleHud::ItemButton& item : game.battle.hud->items)
            game.press(item.button);
        EXPECT_EQ(game.progress.hero.currentHP, 10);
        EXPECT_EQ(game.files.text("potion.data"), potions);
        EXPECT_EQ(game.timesPlayed(SoundBank::usepotionSound), 0);
    }
}

} // namespace
} // namespace isles
