/*
 * Drives a DialogLayer with touches and keys and checks what it draws and what it hands back to
 * the game. Alerts and text fields are opened through the fixture's scope, the layer shows what
 * engine.dialogs holds, and answers and edits come back through the callbacks into the two
 * vectors. Positions are in stage points, and the expected numbers rest on the fixture's measurer
 * giving letters one width.
 */
#include "host/dialog_layer.h"

#include "engine/engine_fixture.h"

namespace isles {
namespace {

struct Layer : EngineFixture {
    // The result tells whether the layer kept the touch; false leaves it for the game below.
    bool touch(TouchPhase phase, Point at, int id = 1) { return layer.touch({phase, id, at}); }
    void tap(Point at) {
        touch(TouchPhase::began, at);
        touch(TouchPhase::ended, at);
    }

    /// The left and right of each rectangle drawn on the field's white box: the selection's or the caret's.
    std::vector<std::pair<double, double>> marks() {
        // This uses up a pending change, so a test that checks takeChanged itself must do so
        // before calling marks.
        layer.takeChanged();
        std::vector<std::pair<double, double>> found;
        for (const DrawItem& item : layer.fieldItems())
            if (item.object->kind == ObjectKind::rect && item.object->colour != white)
                found.emplace_back(item.bounds().left, item.bounds().right);
        return found;
    }

    // Built on the fixture's dialogs and measurer, which as members of the base exist before the
    // layer and outlive it.
    DialogLayer layer{engine.dialogs, measurer};
    std::vector<int> answers;
    std::vector<std::string> edits;
};

// Answers count buttons from 1 while the boxes count from 0, so a tap on buttons[1] answers 2. A
// press that slides from one button to the other and a tap away from the buttons both leave the
// alert open.
TEST_F(Layer, AnswersTheButtonThatIsPressedAndReleased) {
    scope.showAlert({"Error", "Cannot connect.", {"No", "Yes"}}, [this](int button) { answers.push_back(button); });
    ASSERT_TRUE(layer.takeChanged());
    EXPECT_FALSE(layer.takeChanged());
    const std::vector<Box> buttons = layer.alertButtons();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_LT(buttons[0].right, buttons[1].left);

    touch(TouchPhase::began, buttons[0].centre());
    touch(TouchPhase::ended, buttons[1].centre());
    tap(stageCentre + Point{0, -150});
    EXPECT_TRUE(answers.empty()) << "a press must end on the button it began on";
    tap(buttons[1].centre());
    EXPECT_THAT(answers, testing::ElementsAre(2));
    EXPECT_TRUE(layer.takeChanged());
    EXPECT_TRUE(layer.alertItems().empty());
}

// Asking about typing or sending a touch may make the layer notice the new alert early. Neither
// may use up the news: takeChanged still reports it, once, and reports the closing as a separate
// change.
TEST_F(Layer, TellsOfEveryChangeOnceHoweverItWasNoticed) {
    EXPECT_FALSE(layer.takeChanged());
    scope.showAlert({"Error", "Cannot connect.", {"OK"}});
    layer.wantsTyping();
    touch(TouchPhase::moved, {0, 0});
    EXPECT_TRUE(layer.takeChanged());
    EXPECT_FALSE(layer.takeChanged());
    engine.dialogs.answer(1);
    EXPECT_TRUE(layer.takeChanged());
}

TEST_F(Layer, LaysOutEveryAlertTextInsideItsPanel) {
    // The 300 letters have no space among them, so wrapping at spaces alone would let the text run
    // out of the stage.
    scope.showAlert({"Trash this item", std::string(300, 'w') + " Are you sure?", {"No", "Yes"}});
    layer.takeChanged();
    for (const DrawItem& item : layer.alertItems()) {
        const Box box = item.bounds();
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, stageSize.width);
    }
}

TEST_F(Layer, TypesIntoTheFieldAndReportsTheWholeText) {
    // The task is kept so that the field can be cancelled below. Tests that drop it still have
    // their field.
    const Task field = scope.showTextField({{170, 40, 310, 65}, "Your Name Here"},
                                           [this](const std::string& text) { edits.push_back(text); });
    EXPECT_TRUE(layer.wantsTyping()) << "a new field has the focus";
    layer.type("!");
    layer.key(EditKey::backspace);
    layer.key(EditKey::backspace);
    EXPECT_THAT(edits, testing::ElementsAre("Your Name Here!", "Your Name Here", "Your Name Her"));
    // A touch outside the box is not kept and takes the focus away, so the "x" typed next reports
    // no edit.
    EXPECT_FALSE(touch(TouchPhase::began, {10, 300}));
    EXPECT_FALSE(layer.wantsTyping());
    layer.type("x");
    EXPECT_EQ(edits.size(), 3U);

    // The text begins at 174, four points inside the box, so a touch at 172 puts the caret before
    // the first letter. The lift at 400 is far outside, yet is kept because its touch began in the
    // field.
    EXPECT_TRUE(touch(TouchPhase::began, {172, 50})) << "the field keeps its own touches";
    EXPECT_TRUE(touch(TouchPhase::ended, {400, 300}));
    layer.type(">");
    EXPECT_EQ(edits.back(), ">Your Name Her");

    field.cancel();
    layer.takeChanged();
    EXPECT_TRUE(layer.fieldItems().empty());
    EXPECT_FALSE(layer.wantsTyping());
}

// The four edits come from typing "Kay" over everything, "im" over the selected "ay", erasing the
// selected "K", and typing an empty text over the selected "im". The backspace in an empty field
// and the control character change nothing, so neither is reported.
TEST_F(Layer, EditsOverTheSelectionAndReportsOnlyWhatChangesTheText) {
    scope.showTextField({{170, 40, 310, 65}, "Your Name Here"},
                        [this](const std::string& text) { edits.push_back(text); });
    layer.key(EditKey::selectAll);
    layer.type("Kay");
    layer.key(EditKey::left, true);
    layer.key(EditKey::left, true);
    layer.type("im");
    layer.key(EditKey::home);
    layer.key(EditKey::right, true);
    layer.key(EditKey::erase);
    layer.key(EditKey::end, true);
    layer.type("");
    layer.key(EditKey::backspace);
    layer.type("\x01");
    EXPECT_THAT(edits, testing::ElementsAre("Kay", "Kim", "im", ""));
}

TEST_F(Layer, ShowsTheSelectionInPlaceOfTheCaretWhileTheFieldHasTheFocus) {
    // Letters 7.5 points wide, from 4 points inside the box.
    scope.showTextField({{170, 40, 310, 65}, "Your Name Here"}, [](const std::string&) {});
    using Marks = std::vector<std::pair<double, double>>;
    // Fourteen letters take 105 points, which puts the caret at 174 + 105 = 279, and it is 1.5
    // points wide.
    EXPECT_EQ(marks(), (Marks{{279, 280.5}}));
    layer.key(EditKey::selectAll);
    EXPECT_EQ(marks(), (Marks{{174, 279}}));
    layer.key(EditKey::left, true);
    layer.key(EditKey::left, true);
    // Two steps back from the end shorten the selection by 15 points, while its fixed end stays at
    // 174.
    EXPECT_EQ(marks(), (Marks{{174, 264}}));
    touch(TouchPhase::began, {10, 300});
    EXPECT_EQ(marks(), Marks{});
    // The touch lies 26 points into the text, about 3.5 letters. The caret goes after the third
    // letter, at 174 + 22.5 = 196.5.
    touch(TouchPhase::began, {200, 50});
    EXPECT_EQ(marks(), (Marks{{196.5, 198}})) << "a touch in the field lets the selection go";
}

TEST_F(Layer, SlidesALongTextOnlyAsFarAsKeepsTheCaretInTheBox) {
    // 30 letters of 7.5 points in a box with 132 points inside: 93 points of them lie beyond it.
    scope.showTextField({{170, 40, 310, 65}, std::string(30, 'w')}, [](const std::string&) {});
    // Gives the caret's place just while the field has the focus and nothing is selected. With a
    // selection the same call gives the selection's left edge, and with no mark at all it throws.
    const auto caretLeft = [this] { return marks().at(0).first; };
    // The caret stands at the end of the text, so the text has slid left by 93 points and the
    // caret sits on the inner right edge, 174 + 132.
    EXPECT_EQ(caretLeft(), 306);
    layer.key(EditKey::left);
    EXPECT_EQ(caretLeft(), 298.5) << "the caret moves, the text stays";
    layer.key(EditKey::home);
    EXPECT_EQ(caretLeft(), 174);
    layer.key(EditKey::right);
    EXPECT_EQ(caretLeft(), 181.5);
    layer.key(EditKey::end, true);
    const auto [from, to] = marks().at(0);
    EXPECT_EQ(to, 306) << "the selection reaches the caret at the right";
    // The selection starts after the first letter, at 181.5 before sliding. Its left edge is 88.5,
    // beyond the box, because the marks are not cut to the box.
    EXPECT_EQ(from, 181.5 - 93);
    layer.key(EditKey::backspace);
    EXPECT_EQ(caretLeft(), 181.5) << "what is left of the text slides back into the box";
}

// The layer must take over text set from the game's side, with the caret at its end, before it
// applies a key. Holding on to its own copy would give "Playera" here. The result is then read
// from the dialogs, which shows that typing also writes back to them.
TEST_F(Layer, FollowsTextThatTheGameSets) {
    scope.showTextField({{170, 40, 310, 65}, "Player"}, [](const std::string&) {});
    engine.dialogs.edit("Ann");
    layer.type("a");
    EXPECT_EQ(engine.dialogs.textField()->text, "Anna");
}

} // namespace
} // namespace isles
