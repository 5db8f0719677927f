/*
 * Exercises LineEditor, the text, caret and selection behind a one-line field, without any
 * drawing. The table test plays named keys through press and compares the picture that drawn makes
 * of the result, while the later tests check return values and caret offsets directly. Offsets
 * count bytes of UTF-8, but the caret may stand only between whole characters, so the tests mix
 * characters of one, two and three bytes.
 */
#include "host/line_editor.h"

#include <gmock/gmock.h>

#include <vector>

namespace isles {
namespace {

/// The line as text with "|" at the caret and, while something is selected, "^" at the selection's other end.
std::string drawn(const LineEditor& editor) {
    std::string shown = editor.text();
    // The range runs from the lower to the higher offset whichever way it was selected, so the
    // caret has to be compared with it to learn which end moves.
    const auto [from, to] = editor.selection();
    if (from == to)
        return shown.insert(from, "|");
    const bool caretFirst = editor.caret() == from;
    // The mark at the far end goes in first. Inserting at the near end would shift the text and
    // make the other offset wrong.
    shown.insert(to, caretFirst ? "^" : "|");
    return shown.insert(from, caretFirst ? "|" : "^");
}

/// A key as a desktop names it, or "type TEXT" for text typed or pasted in.
void press(LineEditor& editor, std::string_view key) {
    // The prefix is five bytes long with its space, and everything after it is inserted as it
    // stands, control characters included.
    if (key.starts_with("type ")) {
        editor.insert(key.substr(5));
        return;
    }
    const bool selecting = key.starts_with("shift+");
    const std::string_view bare = selecting ? key.substr(6) : key;
    // Keys without a selecting form are compared whole, so "shift+backspace" ends in the failure
    // below instead of passing as a plain backspace. That failure leaves press alone, and the case
    // goes on with its next key.
    if (key == "ctrl+a")
        editor.selectAll();
    else if (bare == "left")
        editor.left(selecting);
    else if (bare == "right")
        editor.right(selecting);
    else if (bare == "home")
        editor.home(selecting);
    else if (bare == "end")
        editor.end(selecting);
    else if (key == "backspace")
        editor.backspace();
    else if (key == "delete")
        editor.erase();
    else
        FAIL() << "no key " << key;
}

// The keys are views, which is fine for the string literals used here; a temporary string would be
// gone before the case runs.
struct KeysCase {
    std::string start;
    std::vector<std::string_view> keys;
    std::string shown;
};

TEST(LineEditor, KeysSelectAndEditAsInADesktopField) {
    // A character of three bytes and one of two, so that a step by single bytes would show up as a
    // broken character.
    const std::string euro = "\xE2\x82\xAC";
    const std::string ae = "\xC3\xA9";
    // A fresh line has its caret at the end. Left or right without shift closes a selection at
    // that side and goes no further: after two shift+left, left gives "Your Name He|re". Shift
    // moves the caret and keeps the other end, so stepping back over that end turns the selection
    // round. In pasted text a line break, even \r\n, or a tab becomes one space, and other control
    // characters are dropped.
    const KeysCase cases[] = {
        {"Your Name Here", {"ctrl+a"}, "^Your Name Here|"},
        {"Your Name Here", {"ctrl+a", "type Kay"}, "Kay|"},
        {"Your Name Here", {"ctrl+a", "backspace"}, "|"},
        {"Your Name Here", {"ctrl+a", "delete", "type Bo"}, "Bo|"},
        {"Your Name Here", {"ctrl+a", "left"}, "|Your Name Here"},
        {"Your Name Here", {"ctrl+a", "right"}, "Your Name Here|"},
        {"Your Name Here", {"home", "type >", "end", "type <"}, ">Your Name Here<|"},
        {"Your Name Here", {"home", "delete", "end", "delete"}, "our Name Here|"},
        {"Your Name Here", {"shift+left", "shift+left", "shift+left", "shift+left"}, "Your Name |Here^"},
        {"Your Name Here", {"shift+left", "shift+left", "shift+right"}, "Your Name Her|e^"},
        {"Your Name Here", {"left", "shift+left", "shift+right", "shift+right"}, "Your Name Her^e|"},
        {"Your Name Here", {"shift+left", "shift+left", "left"}, "Your Name He|re"},
        {"Your Name Here", {"home", "shift+right", "shift+right", "right"}, "Yo|ur Name Here"},
        {"Your Name Here", {"home", "shift+right", "shift+right", "delete"}, "|ur Name Here"},
        {"Your Name Here", {"left", "left", "shift+home"}, "|Your Name He^re"},
        {"Your Name Here", {"home", "right", "shift+end", "type !"}, "Y!|"},
        {"Your Name Here", {"shift+home", "shift+end"}, "Your Name Here|"},
        {"Your Name Here", {"home", "shift+left", "end", "shift+right"}, "Your Name Here|"},
        {"Your Name Here", {"shift+left", "home"}, "|Your Name Here"},
        {"a" + ae + euro, {"shift+left"}, "a" + ae + "|" + euro + "^"},
        {"a" + ae + euro, {"shift+left", "shift+left", "type x"}, "ax|"},
        {"a" + ae + euro, {"home", "shift+right", "shift+right", "backspace"}, "|" + euro},
        {"Kay", {"ctrl+a", "type Ann\r\nLee\tK\x01\x7F"}, "Ann Lee K|"},
        {"Kay", {"type \n"}, "Kay |"},
    };
    for (const KeysCase& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.keys) + " on " + test.start);
        LineEditor editor(test.start);
        for (const std::string_view key : test.keys)
            press(editor, key);
        EXPECT_EQ(drawn(editor), test.shown);
    }
}

TEST(LineEditor, TypesAtTheCaretAfterTheFirstText) {
    LineEditor editor("Your Name Here");
    editor.insert("!");
    EXPECT_EQ(editor.text(), "Your Name Here!");
    editor.home();
    editor.insert(">");
    editor.right();
    editor.insert("_");
    EXPECT_EQ(editor.text(), ">Y_our Name Here!");
    // After ">" the caret is at 1, the step over "Y" takes it to 2, and "_" leaves it at 3.
    EXPECT_EQ(editor.caret(), 3U);
}

// The dialog layer reports an edit to the game only when the text changes, and these results tell
// the two kinds of call apart. A control character is filtered out and so counts as nothing typed.
TEST(LineEditor, TellsWhetherAnEditChangedAnything) {
    LineEditor editor("Kay");
    EXPECT_FALSE(editor.insert(""));
    EXPECT_FALSE(editor.insert("\x01"));
    EXPECT_FALSE(editor.erase());
    editor.selectAll();
    EXPECT_TRUE(editor.insert("")) << "an empty paste still takes the selection away";
    EXPECT_EQ(editor.text(), "");
    EXPECT_FALSE(editor.backspace());
}

TEST(LineEditor, StepsAndErasesWholeCharacters) {
    // Six bytes in all: one, two and three. Backspace removes the last three, left then steps from
    // 3 to 1, and erase takes the two bytes after the caret.
    LineEditor editor("a\xC3\xA9\xE2\x82\xAC"); // "aé€"
    EXPECT_TRUE(editor.backspace());
    EXPECT_EQ(editor.text(), "a\xC3\xA9");
    editor.left();
    EXPECT_EQ(editor.caret(), 1U);
    EXPECT_TRUE(editor.erase());
    EXPECT_EQ(editor.text(), "a");
    // At the end of the text a further step right leaves the caret where it is.
    editor.right();
    editor.right();
    EXPECT_EQ(editor.caret(), 1U);
    EXPECT_TRUE(editor.backspace());
    EXPECT_FALSE(editor.backspace());
    EXPECT_FALSE(editor.erase());
    EXPECT_EQ(editor.text(), "");
}

TEST(LineEditor, PlacesTheCaretOnlyBetweenCharactersAndLetsTheSelectionGo) {
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    LineEditor editor("\xE2\x82\xAC"
                      "b");
    editor.selectAll();
    // Offset 2 lies inside the three-byte character, so the caret falls back to its start at 0.
    // Offset 3 is a boundary and is kept, and 99 is brought back to the length, 4.
    editor.placeCaret(2);
    EXPECT_EQ(editor.caret(), 0U);
    EXPECT_TRUE(editor.selection().empty());
    editor.placeCaret(3);
    EXPECT_EQ(editor.caret(), 3U);
    editor.placeCaret(99);
    EXPECT_EQ(editor.caret(), 4U);
}

} // namespace
} // namespace isles
