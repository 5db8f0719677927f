#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace isles {

/// One line of UTF-8 text with a caret and a selection, whose ends always stand between whole characters. The
/// selection runs from its anchor, where it was begun, to the caret; it is empty when the two meet.
class LineEditor {
public:
    /// In bytes from the start, `from` never after `to`.
    struct Span {
        std::size_t from = 0;
        std::size_t to = 0;

        bool empty() const { return from == to; }
        friend bool operator==(const Span&, const Span&) = default;
    };

    explicit LineEditor(std::string text = {}) : line(std::move(text)), caretAt(line.size()), anchorAt(caretAt) {}

    const std::string& text() const { return line; }
    /// In bytes from the start.
    std::size_t caret() const { return caretAt; }
    Span selection() const;

    /// Puts `typed` in place of the selection, or at the caret. The line stays one line: a line break or a tab comes in
    /// as a blank, and other control characters are left out. False if there was nothing to take away or put in.
    bool insert(std::string_view typed);
    /// Takes away the selection, or else the character before the caret; false if there was neither.
    bool backspace();
    /// Takes away the selection, or else the character after the caret; false if there was neither.
    bool erase();

    // Each step moves the caret; `selecting` keeps the anchor where it is, so that the selection grows or shrinks.
    // Without it, a step left or right from a selection goes to that end of it.
    void left(bool selecting = false);
    void right(bool selecting = false);
    void home(bool selecting = false) { moveCaret(0, selecting); }
    void end(bool selecting = false) { moveCaret(line.size(), selecting); }
    void selectAll();
    /// To the character boundary at or before `byte`, with nothing selected.
    void placeCaret(std::size_t byte);

private:
    void moveCaret(std::size_t to, bool selecting);
    bool eraseSelection();
    std::size_t previous(std::size_t at) const;
    std::size_t next(std::size_t at) const;

    std::string line;
    std::size_t caretAt;
    std::size_t anchorAt;
};

} // namespace isles
