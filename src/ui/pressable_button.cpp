#include "ui/pressable_button.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace isles {
namespace {

constexpr double pressedScale = 0.9;

} // namespace

ButtonGate pageGate(const Page& currentPage, std::initializer_list<Page> pages) {
    return [&currentPage, allowed = std::vector<Page>(pages)](TouchPhase) {
        return std::ranges::find(allowed, currentPage) != allowed.end();
    };
}

ButtonGate pageGate(const Page& currentPage, Page page, Page releasePage) {
    return [&currentPage, page, releasePage](TouchPhase phase) {
        return currentPage == page || (phase == TouchPhase::ended && currentPage == releasePage);
    };
}

ButtonGate enabledGate(Node button) {
    return [button](TouchPhase phase) { return phase != TouchPhase::ended || button.alpha() == 1; };
}

ButtonGate shownGate(Node button) {
    return [button](TouchPhase) { return button.alpha() == 1; };
}

Task makePressable(Scope& scope, Node button, Callback action, ButtonRules rules) {
    // Pressing scales relative to how the button was made, so a mirrored button stays mirrored.
    const Point restingScale{button.xScale(), button.yScale()};
    const auto press = [button, restingScale](bool pressed) {
        const double factor = pressed ? pressedScale : 1;
        button.setXScale(restingScale.x * factor).setYScale(restingScale.y * factor);
    };
    TouchRouter& touches = scope.engine.touches;
    // Without the focus a button hears only the samples over it, so a finger that slides off at once is followed
    // from the stage until it moves or lifts.
    const auto letGo = std::make_shared<Task>();
    const auto followOff = [&scope, press, letGo](const Touch& down) {
        letGo->cancel();
        *letGo = scope.onTouch([press, letGo, finger = down.id](const Touch& later) {
            if (later.id == finger) {
                press(false);
                letGo->cancel();
            }
            return false;
        });
    };

    return scope.onTouch(button, [=, &touches](const Touch& touch) {
        if (rules.gate && !rules.gate(touch.phase)) {
            // A refused lift acts on nothing, but a button must not stay pressed once the finger is gone.
            if (touch.isOver())
                press(false);
            return rules.swallows;
        }
        const bool inside = button.unscaledBounds().contains(touch.position);
        switch (touch.phase) {
        case TouchPhase::began:
            // A button shrinks where it stands, however its parts were laid out in its group.
            button.pivotOnMiddle();
            press(true);
            if (rules.takesFocus)
                touches.takeFocus(touch, button);
            else
                followOff(touch);
            break;
        case TouchPhase::moved:
            press(rules.takesFocus && inside);
            if (rules.takesFocus)
                touches.takeFocus(touch, inside ? button : Node{});
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            press(false);
            touches.releaseFocus(touch);
            if (touch.phase == TouchPhase::ended && inside)
                action();
            break;
        }
        return rules.swallows;
    });
}

} // namespace isles
