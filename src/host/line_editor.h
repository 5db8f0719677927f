#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace isles {

/// One line of UTF-8 text with a caret, which always stands between whole characters.
class LineEditor {
public:
    explicit LineEditor(std::string text = {}) : line(std::move(text)), caretAt(line.size()) {}

    const std::string& text() const { return line; }
    /// In bytes from the start.
    std::size_t caret() const { return caretAt; }

    void insert(std::string_view typed);
    /// Takes away the character before the caret; false if there was none.
    bool backspace();
    /// Takes away the character after the caret; false if there was none.
    bool erase();
    void left();
    void right();
    void home() { caretAt = 0; }
    void end() { caretAt = line.size(); }
    /// To the character boundary at or before `byte`.
    void placeCaret(std::size_t byte);

private:
    std::size_t previous(std::size_t at) const;
    std::size_t next(std::size_t at) const;

    std::string line;
    std::size_t caretAt;
};

} // namespace isles
