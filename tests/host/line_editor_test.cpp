#include "host/line_editor.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(LineEditor, TypesAtTheCaretAfterTheFirstText) {
    LineEditor editor("Your Name Here");
    editor.insert("!");
    EXPECT_EQ(editor.text(), "Your Name Here!");
    editor.home();
    editor.insert(">");
    editor.right();
    editor.insert("_");
    EXPECT_EQ(editor.text(), ">Y_our Name Here!");
    EXPECT_EQ(editor.caret(), 3U);
}

TEST(LineEditor, StepsAndErasesWholeCharacters) {
    LineEditor editor("a\xC3\xA9\xE2\x82\xAC"); // "aé€"
    EXPECT_TRUE(editor.backspace());
    EXPECT_EQ(editor.text(), "a\xC3\xA9");
    editor.left();
    EXPECT_EQ(editor.caret(), 1U);
    EXPECT_TRUE(editor.erase());
    EXPECT_EQ(editor.text(), "a");
    editor.right();
    editor.right();
    EXPECT_EQ(editor.caret(), 1U);
    EXPECT_TRUE(editor.backspace());
    EXPECT_FALSE(editor.backspace());
    EXPECT_FALSE(editor.erase());
    EXPECT_EQ(editor.text(), "");
}

TEST(LineEditor, PlacesTheCaretOnlyBetweenCharacters) {
    LineEditor editor("\xE2\x82\xAC"
                      "b");
    editor.placeCaret(2);
    EXPECT_EQ(editor.caret(), 0U);
    editor.placeCaret(3);
    EXPECT_EQ(editor.caret(), 3U);
    editor.placeCaret(99);
    EXPECT_EQ(editor.caret(), 4U);
}

} // namespace
} // namespace isles
