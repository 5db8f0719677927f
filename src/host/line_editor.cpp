#include "host/line_editor.h"

#include <algorithm>

namespace isles {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

void LineEditor::insert(std::string_view typed) {
    line.insert(caretAt, typed);
    caretAt += typed.size();
}

bool LineEditor::backspace() {
    if (caretAt == 0)
        return false;
    const std::size_t start = previous(caretAt);
    line.erase(start, caretAt - start);
    caretAt = start;
    return true;
}

bool LineEditor::erase() {
    if (caretAt == line.size())
        return false;
    line.erase(caretAt, next(caretAt) - caretAt);
    return true;
}

void LineEditor::left() {
    caretAt = previous(caretAt);
}

void LineEditor::right() {
    caretAt = next(caretAt);
}

void LineEditor::placeCaret(std::size_t byte) {
    caretAt = std::min(byte, line.size());
    while (caretAt > 0 && caretAt < line.size() && continues(line[caretAt]))
        --caretAt;
}

std::size_t LineEditor::previous(std::size_t at) const {
    if (at == 0)
        return 0;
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
