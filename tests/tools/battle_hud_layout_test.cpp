#include "playtest_fixture.h"

namespace isles {
namespace {

/// Where a run's battle items stand, against what the travel bar and the Player Stat page show beneath them.
struct BattleHudLayout : PlaytestFixture {
    BattleHudLayout() {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        put("playerName.data", "WWWWWWWWWWWWWWWWWWWW");
        // Numbers as wide as long play makes them.
        put("exp.data", "999999999");
        start();
        play({"tap 240 160", "wait 500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100",
              "wait 3500"});
    }

    /// Every text with a letter in it, and the travel bar's pictures: none of it may lie under an item button.
    static std::vector<Shown> readable(const Json& shown) {
        static const std::vector<std::string> pictures{"images/battleUIBG.png", "images/goldCoin.png",
                                                       "images/profileIcon2.png", "images/returnIcon.png"};
        return shownWhere(shown, [](const Json& object) {
            const std::string text = object.value("text", "");
            return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
                   std::ranges::count(pictures, object.value("file", "")) > 0;
        });
    }
    static std::vector<Shown> itemButtons(const Json& shown) {
        return shownWhere(shown, [](const Json& object) {
            const std::string file = object.value("file", "");
            return file == "images/potion.png" || file == "images/staminaPotion.png" || file == "images/bomb.png";
        });
    }
    void expectNothingUnderTheButtons(const Json& shown) {
        const std::vector<Shown> buttons = itemButtons(shown);
        ASSERT_EQ(buttons.size(), 3U);
        for (const Shown& button : buttons)
            for (const Shown& under : readable(shown))
                EXPECT_FALSE(button.overlaps(under)) << button.what << " over " << under.what;
    }
};

TEST_F(BattleHudLayout, TheItemButtonsLeaveTheTravelBarReadable) {
    const Json shown = scene();
    EXPECT_EQ(count(shown, "images/battleUIBG.png"), 1U);
    expectNothingUnderTheButtons(shown);
}

TEST_F(BattleHudLayout, TheItemButtonsLeaveThePlayerStatPageOfARunReadable) {
    play({"tap 30 33", "wait 500"});
    const Json shown = scene();
    ASSERT_EQ(shown["page"], "inventory");
    ASSERT_EQ(count(shown, std::string(20, 'W')), 1U);
    expectNothingUnderTheButtons(shown);
}

} // namespace
} // namespace isles
