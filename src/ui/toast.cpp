#include "ui/toast.h"

namespace isles {

void Toast::itemMenuMessage(std::string text, Point at) {
    scope.clear();
    message = scope.own(scope.stage().addText(std::move(text), at, {.size = fontSize, .outlined = true})).toFront();
    // A faded message stays on the stage, invisible, until the next one replaces it.
    scope.tween(message, fadeOut).delay(shown).alpha(0);
}

} // namespace isles
