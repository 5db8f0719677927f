#include "playtest_fixture.h"

namespace isles {
namespace {

/// The first step of a dungeon, walked to from the title with a party of `allies`, and what it shows before "Fight".
struct EnemyLabelsFit : PlaytestFixture {
    struct Step {
        std::string dungeon;
        std::uint64_t seed;
        int allies;
        std::size_t enemies;
    };

    Json firstStepOf(const Step& step) {
        // Each step from a new player's saves.
        game.reset();
        for (const auto& file : std::filesystem::directory_iterator(saves.path()))
            std::filesystem::remove_all(file.path());
        const int number = std::stoi(step.dungeon);
        const int island = (number - 1) / 10 + 1;
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        for (const int opened : {number, (island - 1) * 10 + 1})
            put("dungeonAvailable" + std::to_string(opened) + "a.data", "1");
        put("dungeonAvailable" + step.dungeon + ".data", "1");
        for (int slot = 1; slot <= step.allies; ++slot)
            put("petsMap" + std::to_string(slot) + ".data", std::to_string(slot + 3));
        start({.seed = step.seed});
        const Json dungeon = game->run("lookup dungeon " + step.dungeon);
        dungeonName = dungeon["name"];
        std::vector<std::string> commands{"tap 240 160", "wait 500", "tap 455 280", "wait 1700"};
        if (island > 1)
            commands.insert(commands.end(), {"tap " + std::to_string(25 + 60 * island) + " 20", "wait 5000"});
        const char tier = step.dungeon.back();
        const std::string tierY = tier == 'a' ? "100" : tier == 'b' ? "170" : "240";
        commands.insert(commands.end(), {"tap " + std::to_string(dungeon["x"].get<double>()) + " " +
                                             std::to_string(dungeon["y"].get<double>()),
                                         "wait 1000", "tap 370 " + tierY, "wait 3500", "tap 240 190", "wait 3200"});
        for (const std::string& command : commands)
            EXPECT_EQ(game->run(command), Json::object()) << command;
        return scene();
    }

    std::string dungeonName;
};

/// What no label may lie on: the party's icons, also as a ready skill raises them with its glow, the travel bar's
/// name and percentage, the Fight button, and the boards of the first dungeon's lesson.
std::vector<PlaytestFixture::Shown> keptClear(const Json& shown, const std::string& dungeonName) {
    using Shown = PlaytestFixture::Shown;
    std::vector<Shown> clear = PlaytestFixture::shownWhere(shown, [&dungeonName](const Json& object) {
        const std::string file = object.value("file", "");
        const std::string text = object.value("text", "");
        return file.starts_with("images/petIcon") || file == "images/fightButton.png" || text == dungeonName ||
               (!text.empty() && text.ends_with('%'));
    });
    for (const Shown& icon : PlaytestFixture::shownWhere(
             shown, [](const Json& object) { return object.value("file", "").starts_with("images/petIcon"); })) {
        const double x = (icon.left + icon.right) / 2;
        clear.push_back({"a ready skill's glow", x - 29, 251, x + 29, 309});
    }
    if (PlaytestFixture::count(shown, "images/tutorial.png") > 0) {
        clear.push_back({"the lesson's left board", 10, 34, 154, 286});
        clear.push_back({"the lesson's right board", 326, 34, 470, 286});
    }
    return clear;
}

/// The sword hand's blade and grip lie right of this line where the labels stand.
constexpr double swordHand = 356;

TEST_F(EnemyLabelsFit, EveryLabelReadsWholeClearOfTheRunsScreenAndBothAtOneSize) {
    // Two long names with three allies, a short name beside a long one, the lesson with and without allies, a long
    // name alone, and pairs of the second and the last island.
    const std::vector<Step> steps{{"38a", 11, 3, 2}, {"38a", 3, 2, 2}, {"1a", 3, 0, 1}, {"1a", 3, 3, 1},
                                  {"38a", 5, 2, 1},  {"10a", 2, 3, 2}, {"60c", 2, 3, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dungeon + ", seed " + std::to_string(step.seed));
        const Json shown = firstStepOf(step);
        const std::vector<Shown> labels =
            shownWhere(shown, [](const Json& object) { return object.value("text", "").starts_with("Lv."); });
        ASSERT_EQ(labels.size(), step.enemies);
        ASSERT_EQ(count(shown, "images/fightButton.png"), 1U);
        for (const Shown& label : labels) {
            SCOPED_TRACE(label.what);
            EXPECT_GE(label.left, 0);
            EXPECT_LE(label.right, swordHand);
            EXPECT_GE(label.bottom - label.top, 8);
            for (const Shown& other : keptClear(shown, dungeonName))
                EXPECT_FALSE(label.overlaps(other)) << other.what;
        }
        if (labels.size() == 2) {
            // Slot 1's figure stands at x 140, slot 2's at x 340; each label nearer its own.
            EXPECT_LT((labels[0].left + labels[0].right) / 2, stageCentre.x);
            EXPECT_GT((labels[1].left + labels[1].right) / 2, stageCentre.x);
            EXPECT_FALSE(labels[0].overlaps(labels[1]));
            EXPECT_DOUBLE_EQ(labels[0].bottom - labels[0].top, labels[1].bottom - labels[1].top);
        }
    }
}

} // namespace
} // namespace isles
