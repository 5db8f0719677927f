#pragma once

#include "engine/scope.h"
#include "ui/page.h"

#include <functional>
#include <initializer_list>

namespace isles {

/// Whether a button heeds a touch of this phase at all. A refused sample changes nothing.
using ButtonGate = std::function<bool(TouchPhase phase)>;

/// Heeds touches only while `currentPage` is one of `pages`.
ButtonGate pageGate(const Page& currentPage, std::initializer_list<Page> pages);
/// Like `pageGate`, and also acts on a release while `currentPage` is `releasePage`.
ButtonGate pageGate(const Page& currentPage, Page page, Page releasePage);
/// A button that can be switched off shows below alpha 1: it still shrinks while held, but acts only at alpha 1.
ButtonGate enabledGate(Node button);
/// Heeds nothing at all until the button is fully shown.
ButtonGate shownGate(Node button);

struct ButtonRules {
    ButtonGate gate;
    /// The battle's consumables take no focus: they shrink once when touched, and a slide only restores them.
    bool takesFocus = true;
    /// A panel's buttons keep their touches from what lies beneath, as the panel does: a held button hears its finger
    /// in place of the panel, and its lift must not reach the global listeners (a lesson beneath) either.
    bool swallows = false;
};

/// Gives `button` the touch behaviour that every button of the game shares: it shrinks about its middle while the
/// finger is on it, holds the finger's focus, and runs `action` only when the finger lifts within its unscaled bounds.
/// A cancelled touch restores it without acting. Touches still reach what lies beneath, unless it `swallows` them.
Task makePressable(Scope& scope, Node button, Callback action, ButtonRules rules = {});

} // namespace isles
