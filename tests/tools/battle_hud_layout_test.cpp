#include "playtest_fixture.h"

#include <SDL_image.h>

#include <filesystem>

namespace isles {
namespace {

bool isItemButton(const Json& object) {
    const std::string file = object.value("file", "");
    return file == "images/potion.png" || file == "images/staminaPotion.png" || file == "images/bomb.png";
}

/// Where a run's battle items stand on each screen of a run, against what those screens print.
struct BattleHudLayout : PlaytestFixture {
    BattleHudLayout() {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        put("playerName.data", "WWWWWWWWWWWWWWWWWWWW");
    }
    void SetUp() override {
        // What a button covers is what its picture paints, so these need the pictures drawn.
        if (!std::filesystem::exists(std::filesystem::path(SIXISLES_ASSET_FOLDER) / "images/potion.png"))
            GTEST_SKIP() << "this build draws no pictures";
    }
    void startAtTheTop() {
        // Numbers as wide as long play makes them.
        put("exp.data", "999999999");
        start();
        play({"tap 240 160", "wait 500", "tap 455 280", "wait 1700", "tap 112 82", "wait 600", "tap 370 100",
              "wait 3500"});
    }

    /// The part of a shown picture that its file paints: a round button leaves its corners clear.
    static Shown painted(const Shown& shown) {
        const SurfacePointer picture(IMG_Load((std::string(SIXISLES_ASSET_FOLDER) + "/" + shown.what).c_str()));
        if (!picture) {
            ADD_FAILURE() << "cannot read " << shown.what;
            return shown;
        }
        const SurfacePointer pixels(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
        int left = pixels->w, top = pixels->h, right = 0, bottom = 0;
        for (int y = 0; y < pixels->h; ++y)
            for (int x = 0; x < pixels->w; ++x) {
                const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
                if (row[x * 4 + 3] >= 128) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
            }
        const double w = (shown.right - shown.left) / pixels->w, h = (shown.bottom - shown.top) / pixels->h;
        return {shown.what, shown.left + left * w, shown.top + top * h, shown.left + right * w, shown.top + bottom * h};
    }
    static std::vector<Shown> buttons(const Json& shown) {
        std::vector<Shown> found = shownWhere(shown, isItemButton);
        std::ranges::transform(found, found.begin(), painted);
        return found;
    }

    /// Every text with a letter in it, and the pictures of the travel bar and of the bag: none of it may lie under an
    /// item button.
    static std::vector<Shown> readable(const Json& shown) {
        static const std::vector<std::string> pictures{"images/battleUIBG.png",   "images/goldCoin.png",
                                                       "images/profileIcon2.png", "images/returnIcon.png",
                                                       "images/emptySlot.png",    "images/trashSlot.png"};
        std::vector<Shown> found = shownWhere(shown, [](const Json& object) {
            const std::string text = object.value("text", "");
            return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
                   std::ranges::count(pictures, object.value("file", "")) > 0 ||
                   object.value("file", "").starts_with("images/empty");
        });
        std::ranges::transform(found, found.begin(), [](const Shown& each) {
            return each.what.starts_with("images/") ? painted(each) : each;
        });
        return found;
    }
    void expectNothingUnderTheButtons(const Json& shown) {
        const std::vector<Shown> row = buttons(shown);
        ASSERT_EQ(row.size(), 3U);
        for (const Shown& button : row)
            for (const Shown& under : readable(shown))
                EXPECT_FALSE(button.overlaps(under)) << button.what << " over " << under.what;
    }
    /// Left of the bars' frames and level with them: potion, stamina potion and bomb from left to right.
    void expectBesideTheBars(const Json& shown) {
        const std::vector<Shown> frames =
            shownWhere(shown, [](const Json& o) { return o.value("file", "") == "images/HPFrame.png"; });
        ASSERT_EQ(frames.size(), 1U);
        const std::vector<Shown> row = shownWhere(shown, isItemButton);
        ASSERT_EQ(row.size(), 3U);
        EXPECT_EQ(row[0].what, "images/potion.png");
        EXPECT_EQ(row[2].what, "images/bomb.png");
        for (std::size_t index = 0; index < row.size(); ++index) {
            EXPECT_LE(row[index].right, frames[0].left);
            EXPECT_LT(row[index].top, frames[0].bottom);
            EXPECT_DOUBLE_EQ(row[index].top, row[0].top);
            if (index > 0) {
                EXPECT_GE(row[index].left, row[index - 1].right);
            }
        }
    }
};

TEST_F(BattleHudLayout, TheItemButtonsStandLeftOfTheBarsAndLeaveTheTravelBarReadable) {
    startAtTheTop();
    const Json shown = scene();
    EXPECT_EQ(count(shown, "images/battleUIBG.png"), 1U);
    expectBesideTheBars(shown);
    expectNothingUnderTheButtons(shown);
}

TEST_F(BattleHudLayout, OverThePlayerStatPageTheItemButtonsLeaveEveryLineAndSlotAndComeBackWhenItCloses) {
    startAtTheTop();
    const std::vector<Shown> onTheRoad = shownWhere(scene(), isItemButton);
    // Once the page has turned open; while it turns, its lines are squeezed into its middle.
    play({"tap 30 33", "wait 200"});
    for (const int moment : {200, 300, 600}) {
        SCOPED_TRACE(moment);
        const Json shown = scene();
        ASSERT_EQ(shown["page"], "inventory");
        ASSERT_EQ(count(shown, std::string(20, 'W')), 1U);
        expectNothingUnderTheButtons(shown);
        play({"wait 100"});
    }
    // The row goes back beside the bars once the page has folded away from under it.
    play({"tap 30 290", "wait 150"});
    EXPECT_GT(count(std::string(20, 'W')), 0U);
    EXPECT_NE(shownWhere(scene(), isItemButton)[0].left, onTheRoad[0].left);
    play({"wait 100"});
    const std::vector<Shown> back = shownWhere(scene(), isItemButton);
    ASSERT_EQ(back.size(), onTheRoad.size());
    for (std::size_t index = 0; index < back.size(); ++index)
        EXPECT_DOUBLE_EQ(back[index].left, onTheRoad[index].left);
}

/// A hero with a party who climbs two levels in the first fight of "60c", which a bomb wins.
struct ResultScreenHud : BattleHudLayout {
    ResultScreenHud() {
        prepareTheLastTier();
        start({.seed = 3});
        inTheFight = bombTheLastTiersFirstFight();
    }
    Json inTheFight;
};

TEST_F(ResultScreenHud, TheItemButtonsStandWhereTheFightHadThemAboveTheResultScreenAndClearOfItsLines) {
    expectBesideTheBars(inTheFight);
    expectNothingUnderTheButtons(inTheFight);
    const std::vector<Shown> fighting = shownWhere(inTheFight, isItemButton);
    for (int moment = 0; moment <= 5000; moment += 250) {
        SCOPED_TRACE(moment);
        const Json shown = scene();
        const auto& objects = shown["objects"];
        const auto panel =
            std::ranges::find_if(objects, [](const Json& o) { return o.value("file", "") == "images/menuExpBig.png"; });
        ASSERT_NE(panel, objects.end());
        // Drawn after the screen, so that what shows of them is what a tap reaches.
        const auto firstButton = std::ranges::find_if(objects, isItemButton);
        EXPECT_GT(firstButton, panel);
        const std::vector<Shown> row = shownWhere(shown, isItemButton);
        ASSERT_EQ(row.size(), fighting.size());
        for (std::size_t index = 0; index < row.size(); ++index)
            EXPECT_DOUBLE_EQ(row[index].left, fighting[index].left);
        expectNothingUnderTheButtons(shown);
        play({"wait 250"});
    }
}

TEST_F(ResultScreenHud, TheWordOfVictoryLeavesTheBarsNumbersReadable) {
    for (int moment = 0; moment <= 2500; moment += 50) {
        SCOPED_TRACE(moment);
        const Json shown = scene();
        const std::vector<Shown> numbers = shownWhere(shown, [](const Json& o) {
            const std::string text = o.value("text", "");
            return o["y"].get<double>() < 45 && !text.empty() && std::ranges::all_of(text, ::isdigit);
        });
        ASSERT_EQ(numbers.size(), 3U) << "health, stamina and the run's gold";
        const std::vector<Shown> letters = shownWhere(shown, [](const Json& o) {
            const std::string file = o.value("file", "");
            return file.size() == std::string_view("images/v.png").size() && file.ends_with(".png") &&
                   std::string_view("victory").find(file[7]) != std::string_view::npos;
        });
        for (const Shown& letter : letters)
            for (const Shown& number : numbers)
                EXPECT_FALSE(painted(letter).overlaps(number)) << letter.what << " over " << number.what;
        play({"wait 50"});
    }
}

} // namespace
} // namespace isles
