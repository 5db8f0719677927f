#include "playtest_fixture.h"

namespace isles {
namespace {

constexpr std::string_view victory = "victory";
/// The last of the seven letters lands 770 ms after the screen opens.
constexpr int lettersLanded = 800;

/// A hero who climbs two levels in one fight, with a full party, one ally counting near the top of its curve.
struct ResultScreenFit : PlaytestFixture {
    ResultScreenFit() {
        put("oldPlayer.data", "2");
        put("tutorial.data", "3");
        prepareTheLastTier();
        put("petsExp4.data", "399");
        put("petsExp5.data", "50");
        put("petsExp6.data", "970000");
        start({.seed = 3});
    }

    static bool textStarts(const Json& object, std::string_view start) {
        return object.value("text", "").starts_with(start);
    }
};

TEST_F(ResultScreenFit, EveryHealthLineAndEveryExpLineReadsOnItsOwn) {
    bombTheLastTiersFirstFight();
    std::size_t mostHealthLines = 0;
    for (int moment = 0; moment <= 5000; moment += 100) {
        SCOPED_TRACE(moment);
        const Json shown = scene();
        const std::vector<Shown> health = shownWhere(shown, [](const Json& o) { return textStarts(o, "HP: "); });
        // The letters fly up behind the health lines, which keep in front of them; they must not land on one.
        const std::vector<Shown> letters = shownWhere(shown, [moment](const Json& o) {
            if (moment < lettersLanded)
                return false;
            const std::string file = o.value("file", "");
            return std::ranges::any_of(
                victory, [&file](char letter) { return file == std::string("images/") + letter + ".png"; });
        });
        const std::vector<Shown> bars =
            shownWhere(shown, [](const Json& o) { return o.value("file", "") == "images/expBar.png"; });
        const std::vector<Shown> expLines = shownWhere(shown, [](const Json& o) { return textStarts(o, "EXP: "); });
        const std::vector<Shown> ok =
            shownWhere(shown, [](const Json& o) { return o.value("file", "") == "images/bg-350.png"; });
        mostHealthLines = std::max(mostHealthLines, health.size());
        for (std::size_t line = 0; line < health.size(); ++line) {
            for (std::size_t other = line + 1; other < health.size(); ++other)
                EXPECT_FALSE(health[line].overlaps(health[other])) << "two health lines";
            for (const Shown& letter : letters)
                EXPECT_FALSE(health[line].overlaps(letter)) << "a health line over the word of victory";
            for (const Shown& bar : bars)
                EXPECT_FALSE(health[line].overlaps(bar)) << "a health line over the experience bar";
        }
        ASSERT_EQ(expLines.size(), 4U);
        for (const Shown& line : expLines)
            for (const Shown& button : ok)
                EXPECT_FALSE(line.overlaps(button)) << "an EXP line into the OK";
        game->run("wait 100");
    }
    EXPECT_EQ(mostHealthLines, 2U);
    EXPECT_EQ(state()["playerLevel"], 2);
}

} // namespace
} // namespace isles
