#pragma once

#include "engine/scope.h"

#include <string>

namespace isles {

/// `itemMenuMessage`: a one-line white message near the top of the stage, above everything, edged to stay readable on
/// the pale pages. It lies outside every
/// page, so it fades on its own time after the page that showed it has gone.
class Toast {
public:
    static constexpr Duration shown = 3000ms;
    static constexpr Duration fadeOut = 200ms;
    static constexpr Point centre{240, 45};
    static constexpr double fontSize = 16;

    explicit Toast(Scope& game) : scope(&game) {}

    /// Replaces the message that is showing, whatever its state.
    void itemMenuMessage(std::string text, Point at = centre);

    /// The message on the stage, faded or not; empty before the first.
    Node itemMenuMessageText() const { return message; }

private:
    Scope scope;
    Node message;
};

} // namespace isles
