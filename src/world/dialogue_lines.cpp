/*
 * Searches the current table from its start, so the first match wins and a miss gives an empty
 * view.
 */
#include "world/dialogue_lines.h"

#include <algorithm>

namespace isles {

std::string_view DialogueLines::find(std::string_view key) const {
    const auto line = std::ranges::find(lines, key, &DialogueLine::key);
    return line != lines.end() ? line->text : std::string_view{};
}

} // namespace isles
