/*
 * Checks that a pressed panel button shrinks about its own centre instead of drifting. For each
 * button in the table a fresh game opens its panel, and the bounds of the button's word are
 * compared before and during a touch that is held down.
 */
#include "world/run_fixture.h"

#include <optional>

namespace isles {
namespace {

constexpr DungeonCode fifthDungeon{5, Tier::a};

/// Where a button's word shows on the stage.
std::optional<Box> wordBounds(const RunGame& game, const std::string& word) {
    // Gives the first visible text with exactly this content. Words such as OK are not unique to
    // one panel, so the test also compares the centre found with the place expected.
    for (const DrawItem& item : game.engine.stage.drawList())
        if (item.object->kind == ObjectKind::text && item.object->content == word && item.alpha > 0)
            return item.bounds();
    return std::nullopt;
}

struct PanelButton {
    const char* word;
    Point at;
    /// Opens the panel and waits until its buttons can be pressed.
    std::function<void(RunGame&)> open;
};

void askRetreat(RunGame& game) {
    game.tap(RunGame::retreatAt);
    game.engine.advance(300ms);
}

void showLootCard(RunGame& game) {
    // A boss chest holds an item whatever is drawn, so a card is sure to open without scripted
    // numbers. The wait lets its buttons appear.
    game.travel.generateRandomItem(fifthDungeon, LootMode::boss);
    game.engine.advance(2600ms);
}

void showCompletionScroll(RunGame& game) {
    game.travel.completionScroll = game.game.open<CompletionScroll>(game.sounds, 0, std::nullopt);
}

TEST(PanelButtons, ShrinkWhereTheyStand) {
    const std::vector<PanelButton> buttons{
        {"OK", RetreatConfirmation::okAt, askRetreat}, {"No", RetreatConfirmation::noAt, askRetreat},
        {"Take", RunGame::takeAt, showLootCard},       {"Leave", RunGame::leaveAt, showLootCard},
        {"OK", {240, 207}, showCompletionScroll},
    };
    for (const PanelButton& button : buttons) {
        SCOPED_TRACE(button.word);
        RunGame game;
        game.startRun(fifthDungeon);
        button.open(game);
        const std::optional<Box> resting = wordBounds(game, button.word);
        ASSERT_TRUE(resting);
        EXPECT_NEAR(resting->centre().x, button.at.x, 1e-9);
        EXPECT_NEAR(resting->centre().y, button.at.y, 1e-9);

        // The touch begins and is not lifted, which keeps the button in its held state while it is
        // measured.
        game.engine.touch({TouchPhase::began, 1, button.at});
        const std::optional<Box> held = wordBounds(game, button.word);
        ASSERT_TRUE(held);
        EXPECT_NEAR(held->centre().x, button.at.x, 1e-9);
        EXPECT_NEAR(held->centre().y, button.at.y, 1e-9);
        // An unmoved centre and nine tenths of the width together rule out scaling about a corner
        // or about the panel's middle.
        EXPECT_NEAR(held->size().width, 0.9 * resting->size().width, 1e-9);
        // Cancelled rather than ended, as a lift on the button would complete the press.
        game.engine.touch({TouchPhase::cancelled, 1, button.at});
    }
}

} // namespace
} // namespace isles
