/*
 * Checks how a dialogue box types a line out by timer, a few bytes per tick, and how the UTF-8
 * prefix helpers cut text. A box looks its line up by key in a DialogueLines object that the boxes
 * of a test share, and opening a box refills that object with the box's own module. Most tests
 * change the line, step the engine's clock and compare what the box shows, using the count of live
 * timers to tell when typing has ended.
 */
#include "world/dialogue_box.h"

#include "engine/engine_fixture.h"
#include "world/utf8_prefix.h"

#include <string>

namespace isles {
namespace {

struct DialogueBoxes : EngineFixture {
    /// What the box shows after each tick until it stops typing.
    std::vector<std::string> typeOut(DialogueBox& box, std::string_view key) {
        // The loop runs while any timer is alive in the engine, so nothing else may hold a
        // repeating timer during the call. If the key starts no typing, the result is empty.
        box.changeLine(key);
        std::vector<std::string> shown;
        while (engine.liveCounts().timers > 0) {
            engine.advance(DialogueBox::typingPeriod);
            const std::string text = box.lineText().text();
            // A tick that leaves the text as it was adds no entry, nor does one that still shows
            // an empty box.
            if (text != (shown.empty() ? "" : shown.back()))
                shown.push_back(text);
        }
        return shown;
    }

    DialogueLines lines;
};

TEST_F(DialogueBoxes, TypesTwoBytesATickFromThreeUntilTheWholeLine) {
    const auto box = scope.open<DialogueBox>(lines, DialogueModule::dialogues, stage);
    const std::vector<std::string> shown = typeOut(*box, "sorceress1Welcome");
    // Six bytes: the ticks allow 3, 5 and then 7, and the last is capped at the line's length.
    EXPECT_EQ(shown, (std::vector<std::string>{"...", ".....", "......"}));

    const std::string welcome(lines.find("blacksmith1Welcome"));
    ASSERT_EQ(welcome.size(), 65U);
    const std::vector<std::string> typed = typeOut(*box, "blacksmith1Welcome");
    // The counts run 3, 5, 7 and so on to 65, which is (65 - 3) / 2 + 1 = 32 ticks.
    EXPECT_EQ(typed.size(), 32U);
    EXPECT_EQ(typed.back(), welcome);
}

TEST_F(DialogueBoxes, NeverShowsHalfACharacter) {
    const auto box = scope.open<DialogueBox>(lines, DialogueModule::dialogues, stage);
    const std::string line(lines.find("gossip16"));
    // This apostrophe takes three bytes in UTF-8. The tick counts are odd, and one of the two cuts
    // inside the character is odd too, so past the start of a line some tick must land within it.
    ASSERT_NE(line.find("\u2019"), std::string::npos);
    for (const std::string& shown : typeOut(*box, "gossip16")) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(line.substr(0, shown.size()), shown);
        // A prefix as long as the text itself returns the text unchanged only if it ends on a
        // whole character.
        EXPECT_EQ(utf8PrefixWithin(shown, shown.size()), shown);
    }
}

TEST_F(DialogueBoxes, ANewLineStartsAfreshAndTheOldOneNeverReturns) {
    const auto box = scope.open<DialogueBox>(lines, DialogueModule::dialogues, stage);
    box->changeLine("blacksmith1Welcome");
    // Ten ticks show 3 + 9 * 2 = 21 of the 65 bytes, so the first line is still being typed when
    // the second replaces it.
    engine.advance(10 * DialogueBox::typingPeriod);
    const std::vector<std::string> shown = typeOut(*box, "sorceress1ByeAngry");
    EXPECT_EQ(shown.front(), "Ple");
    EXPECT_EQ(shown.back(), "Please come again...");
    // Long enough for a leftover timer of the first line to overwrite the second, if one had
    // survived.
    engine.advance(5s);
    EXPECT_EQ(box->lineText().text(), "Please come again...");
}

TEST_F(DialogueBoxes, ARemovedBoxStopsTypingWhicheverWayItGoes) {
    const Node holder = stage.addGroup();
    const auto byParent = scope.open<DialogueBox>(lines, DialogueModule::dialogues, holder);
    byParent->changeLine("blacksmith1Welcome");
    engine.advance(DialogueBox::typingPeriod);
    // Here only the parent group is removed; the box itself is never told to go.
    holder.remove();
    engine.advance(1s);

    const auto destroyed = scope.open<DialogueBox>(lines, DialogueModule::tutorialDialogues);
    destroyed->changeLine("tutorial1,2");
    destroyed->destroy();
    destroyed.close();
    engine.advance(1s);
    // Checked once for both boxes: neither way of going may leave a timer or a stage object
    // behind.
    EXPECT_EQ(engine.liveCounts().timers, 0U);
    EXPECT_EQ(engine.stage.objectCount(), 0U);
}

TEST_F(DialogueBoxes, EachNewBoxFillsTheSharedLinesWithItsOwnModule) {
    const auto shop = scope.open<DialogueBox>(lines, DialogueModule::dialogues, stage);
    EXPECT_FALSE(lines.find("gossip31").empty());
    const auto guide = scope.open<DialogueBox>(lines, DialogueModule::tutorialDialogues);
    EXPECT_TRUE(lines.find("gossip31").empty());
    EXPECT_TRUE(lines.find("blacksmith1Welcome").empty());
    EXPECT_FALSE(lines.find("tutorial3,5").empty());
    // The older box reads the shared lines at the time of the change, and the guide's module has
    // replaced its own there.
    EXPECT_TRUE(typeOut(*shop, "blacksmith1Welcome").empty());

    scope.open<DialogueBox>(lines, DialogueModule::dialogues, stage);
    EXPECT_TRUE(lines.find("tutorial1,1").empty());
}

TEST_F(DialogueBoxes, TheGuidesNameShowsAtOnceAndHerPicturesFadeInLater) {
    const auto guide = scope.open<DialogueBox>(lines, DialogueModule::tutorialDialogues);
    // Gives 0 both for a picture that is fully transparent and for one that is not drawn at all.
    const auto alphaOf = [&](std::string_view file) {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->content == file)
                return item.alpha;
        return 0.0;
    };
    const auto nameShown = [&] {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->content == "Yuzune")
                return item.alpha == 1;
        return false;
    };
    EXPECT_TRUE(nameShown());
    engine.advance(700ms);
    EXPECT_EQ(alphaOf("images/dialoguesBox.png"), 0);
    // The checks at 700, 1100 and 2100 ms bracket the fade: it starts between the first two and is
    // complete by the third.
    engine.advance(400ms);
    EXPECT_GT(alphaOf("images/dialoguesBox.png"), 0);
    EXPECT_GT(alphaOf("images/tutorialGuide.png"), 0);
    engine.advance(1s);
    EXPECT_EQ(alphaOf("images/dialoguesBox.png"), 1);
    EXPECT_EQ(alphaOf("images/tutorialGuide.png"), 1);
}

TEST(Utf8Prefix, CutsOnlyBetweenCharacters) {
    const std::string text = "ab\u00e9\u2019z"; // 1, 1, 2, 3 and 1 bytes
    struct Case {
        std::size_t bytes;
        std::size_t within;
        std::size_t covering;
    };
    // A budget of 5 falls inside the three-byte character at bytes 4 to 6: the prefix within it
    // stops at 4, the covering one goes on to 7. A budget of 20 exceeds the text, so both give all
    // 8 bytes.
    for (const Case c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 2, 4}, Case{4, 4, 4}, Case{5, 4, 7}, Case{6, 4, 7},
                         Case{7, 7, 7}, Case{20, 8, 8}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(utf8PrefixWithin(text, c.bytes).size(), c.within);
        EXPECT_EQ(utf8PrefixCovering(text, c.bytes).size(), c.covering);
    }
}

} // namespace
} // namespace isles
