/*
 * Looks the text up by the enumerator's value, so `texts` must keep the order of `Page`; a value
 * past the end makes `at` throw.
 */
#include "ui/page.h"

#include <array>

namespace isles {

std::string_view pageText(Page page) {
    static constexpr std::array texts{"free",     "bigMap",    "battle",     "gameOver",  "inventory",
                                      "petsMenu", "summon",    "blacksmith", "sorceress", "buy",
                                      "tutorial", "tutorial1", "tutorial2"};
    return texts.at(static_cast<std::size_t>(page));
}

} // namespace isles
