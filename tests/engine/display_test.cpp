/*
 * Checks where objects come to lie on the stage, how groups act on what they hold, and what
 * becomes of a handle once its object is gone. The tests build nodes from the fixture's `stage`
 * and read the outcome back through a node's bounds or through the engine's draw list, hit test
 * and change flag. Bounds are in stage coordinates, with the enclosing groups' positions, scales
 * and pivots worked in. Sizes of texts and pictures come from the fixture's measurer, so the
 * expected numbers follow from letter counts and need no real font or file.
 */
#include "engine/engine_fixture.h"

namespace isles {
namespace {

using Display = EngineFixture;

// The tolerance leaves room for rounding in scaled and shifted coordinates.
void expectBox(const Box& actual, const Box& expected) {
    EXPECT_NEAR(actual.left, expected.left, 1e-9);
    EXPECT_NEAR(actual.top, expected.top, 1e-9);
    EXPECT_NEAR(actual.right, expected.right, 1e-9);
    EXPECT_NEAR(actual.bottom, expected.bottom, 1e-9);
}

TEST_F(Display, ImagesTextsAndShapesSitOnTheirCentreAndGroupsOnTheirOrigin) {
    expectBox(stage.addImage("a.png", {40, 20}, {100, 100}).bounds(), {80, 90, 120, 110});
    expectBox(stage.addImageAtOwnSize("a.png", {100, 100}).bounds(), {84, 84, 116, 116});
    // Four letters at size 10 measure 4 * 10 / 2 = 20 by 10, half to each side of the centre.
    expectBox(stage.addText("abcd", {100, 100}, {.size = 10}).bounds(), {90, 95, 110, 105});
    expectBox(stage.addCircle(5, {100, 100}).bounds(), {95, 95, 105, 105});
    const Node group = stage.addGroup().setPosition({10, 20});
    expectBox(group.addRect({10, 10}, {5, 5}).bounds(), {10, 20, 20, 30});
    expectBox(group.bounds(), {10, 20, 20, 30});
}

TEST_F(Display, TextAndFillsAreWhiteOnABlackStage) {
    stage.addText("hi", {});
    stage.addRect({1, 1}, {});
    for (const DrawItem& item : engine.stage.drawList())
        EXPECT_EQ(item.object->colour, white);
}

TEST_F(Display, AReferencePointHoldsItsEdgeWhenTheTextOrTheScaleChanges) {
    const Node label = stage.addText("ab", {100, 100}, {.size = 10}).setAnchor(anchor::left);
    label.setText("abcdefgh");
    EXPECT_DOUBLE_EQ(label.bounds().left, 100);
    // Eight letters are 40 wide, all of the growth going to the right of the held edge at 100.
    EXPECT_DOUBLE_EQ(label.bounds().right, 140);
    const Node bar = stage.addRect({100, 5}, {20, 50}).setAnchor(anchor::left).setXScale(0.25);
    expectBox(bar.bounds(), {20, 47.5, 45, 52.5});
}

TEST_F(Display, TransformsAndAlphaNestAndANegativeScaleMirrors) {
    const Node outer = stage.addGroup().setPosition({200, 100}).setScale(2).setAlpha(0.5);
    const Node inner = outer.addGroup().setXScale(-1).setAlpha(0.5);
    const Node dot = inner.addRect({10, 4}, {10, 0});
    // In x the dot spans 5 to 15; mirrored that is -15 to -5, doubled -30 to -10, and moved by 200
    // it is 170 to 190.
    expectBox(dot.bounds(), {170, 96, 190, 104});
    ASSERT_EQ(engine.stage.drawList().size(), 1U);
    EXPECT_DOUBLE_EQ(engine.stage.drawList()[0].alpha, 0.25);
}

TEST_F(Display, AGroupTurnsAboutItsPivotWithoutMovingItsChildren) {
    const Node group = stage.addGroup();
    const Node box = group.addRect({20, 20}, {100, 100});
    group.pivotOn({100, 100});
    expectBox(box.bounds(), {90, 90, 110, 110});
    group.setScale(2);
    expectBox(box.bounds(), {80, 80, 120, 120});
}

TEST_F(Display, PivotingOnTheMiddleMovesNothingAndThenScalesAboutIt) {
    // Scaled and mirrored already, with its parts laid away from its origin.
    const Node group = stage.addGroup().setPosition({10, 20}).setScale(2).setXScale(-2);
    group.addRect({20, 10}, {100, 50});
    group.addRect({20, 10}, {140, 50});
    const Box before = group.bounds();
    group.pivotOnMiddle();
    expectBox(group.bounds(), {before.left, before.top, before.right, before.bottom});
    // Unscaled, the two parts span 60 by 10 together, so the box now reaches 30 and 5 from the
    // middle it had before.
    group.setScale(1);
    expectBox(group.bounds(),
              {before.centre().x - 30, before.centre().y - 5, before.centre().x + 30, before.centre().y + 5});
}

TEST_F(Display, ATextShrinksItsLettersToItsMaximumWidth) {
    // At size 10 the text would be 50 wide; halving it to fit 25 halves the height too.
    const Node label = stage.addText("abcdefghij", {0, 0}, {.size = 10}).setMaxWidth(25);
    EXPECT_DOUBLE_EQ(label.size().width, 25);
    EXPECT_DOUBLE_EQ(label.size().height, 5);
}

TEST_F(Display, ARemovedObjectTakesItsChildrenAndItsHandlesReachNothing) {
    const Node group = stage.addGroup();
    const Node child = square(group);
    group.remove();
    EXPECT_FALSE(group);
    EXPECT_FALSE(child);
    // A write through a dead handle is dropped and a read gives 0, so chained calls still work.
    EXPECT_EQ(child.setX(5).x(), 0);
    EXPECT_EQ(engine.stage.objectCount(), 0U);
    group.remove();
}

TEST_F(Display, AnObjectKeptInFrontStaysAboveLaterOnes) {
    const Node frame = square(stage).keepInFront();
    square(stage).toFront();
    stage.addGroup().toFront();
    EXPECT_EQ(engine.stage.hitTest({100, 100}).front(), frame);
}

TEST_F(Display, OnlyAVisibleChangeAsksForANewDrawing) {
    const Node hidden = square(stage).setVisible(false);
    // Takes the change left by adding the square, so that the next answer concerns the move alone.
    engine.stage.takeChanged();
    hidden.setX(3);
    EXPECT_FALSE(engine.stage.takeChanged());
    hidden.setVisible(true);
    EXPECT_TRUE(engine.stage.takeChanged());
}

} // namespace
} // namespace isles
