/*
 * Edits one line of text by byte offsets while stepping over whole UTF-8 characters. Inserting and
 * deleting first try to take away the selection, and deleting falls back to one character only
 * when there was none. Steps and single deletions find their place through previous() and next(),
 * which pass over the trailing bytes of a character. After each edit the caret and the anchor are
 * equal, so nothing stays selected.
 */
#include "host/line_editor.h"

#include <algorithm>

namespace isles {
namespace {

// A trailing byte of a UTF-8 character has the top bits 10: in "é" (C3 A9), A9 masks to 80 and C3
// to C0.
bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// What a single line keeps of pasted text.
std::string oneLine(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (std::size_t at = 0; at < typed.size(); ++at) {
        const char byte = typed[at];
        // Only the '\n' of a "\r\n" pair gives a blank, so "a\r\nb" becomes "a b" and not "a", two
        // blanks, "b".
        if (byte == '\r' && at + 1 < typed.size() && typed[at + 1] == '\n')
            continue;
        // The unsigned cast in the last test keeps bytes from 0x80 up; as a signed char they would
        // be negative and be left out as control characters.
        if (byte == '\n' || byte == '\r' || byte == '\t')
            kept += ' ';
        else if (static_cast<unsigned char>(byte) >= 0x20U && byte != '\x7F')
            kept += byte;
    }
    return kept;
}

} // namespace

LineEditor::Span LineEditor::selection() const {
    return {std::min(caretAt, anchorAt), std::max(caretAt, anchorAt)};
}

bool LineEditor::insert(std::string_view typed) {
    const std::string kept = oneLine(typed);
    // This must come first, since it moves the caret to where the text goes in. Text of which
    // nothing is kept still erases the selection.
    const bool erased = eraseSelection();
    line.insert(caretAt, kept);
    caretAt += kept.size();
    anchorAt = caretAt;
    return erased || !kept.empty();
}

bool LineEditor::backspace() {
    if (eraseSelection())
        return true;
    if (caretAt == 0)
        return false;
    const std::size_t start = previous(caretAt);
    line.erase(start, caretAt - start);
    caretAt = anchorAt = start;
    return true;
}

bool LineEditor::erase() {
    if (eraseSelection())
        return true;
    if (caretAt == line.size())
        return false;
    // The caret stays where it is, and so does the anchor, which equals it here because there was
    // no selection.
    line.erase(caretAt, next(caretAt) - caretAt);
    return true;
}

void LineEditor::left(bool selecting) {
    const Span selected = selection();
    moveCaret(selecting || selected.empty() ? previous(caretAt) : selected.from, selecting);
}

void LineEditor::right(bool selecting) {
    const Span selected = selection();
    moveCaret(selecting || selected.empty() ? next(caretAt) : selected.to, selecting);
}

void LineEditor::selectAll() {
    anchorAt = 0;
    caretAt = line.size();
}

void LineEditor::placeCaret(std::size_t byte) {
    caretAt = std::min(byte, line.size());
    // In "aé" (61 C3 A9), byte 2 is inside the "é", so the caret goes back to 1. The end of the
    // line is a boundary already and is not read.
    while (caretAt > 0 && caretAt < line.size() && continues(line[caretAt]))
        --caretAt;
    anchorAt = caretAt;
}

void LineEditor::moveCaret(std::size_t to, bool selecting) {
    caretAt = to;
    if (!selecting)
        anchorAt = to;
}

bool LineEditor::eraseSelection() {
    const Span selected = selection();
    if (selected.empty())
        return false;
    line.erase(selected.from, selected.to - selected.from);
    // The caret may have stood at the far end, which can now lie past the shortened line, so both
    // ends are set.
    caretAt = anchorAt = selected.from;
    return true;
}

std::size_t LineEditor::previous(std::size_t at) const {
    if (at == 0)
        return 0;
    // Steps back at least one byte, then on to the first byte of that character.
    do
        --at;
    while (at > 0 && continues(line[at]));
    return at;
}

std::size_t LineEditor::next(std::size_t at) const {
    if (at >= line.size())
        return line.size();
    do
        ++at;
    while (at < line.size() && continues(line[at]));
    return at;
}

} // namespace isles
