/*
 * Builds a skill's card line from its fixed wording and its parameter.
 */
#include "catalogue/skills_growth.h"

#include <fmt/format.h>

namespace isles {

std::string cardText(const CardText& text, SkillCode code) {
    switch (text.shown) {
    case Shown::nothing:
        return std::string(text.before);
    case Shown::parameter:
        return fmt::format("{}{}{}", text.before, code.parameter, text.after);
    case Shown::seconds:
        // Integer division drops the fraction: 2500 ms shows as 2.
        return fmt::format("{}{}{}", text.before, code.parameter / 1000, text.after);
    }
    return {};
}

} // namespace isles
