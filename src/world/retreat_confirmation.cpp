/*
 * Asks whether to abandon the run and reports the answer through a callback, and supplies the
 * button that the loot card shares. The constructor puts a nearly clear blocker under the panel,
 * then makes both buttons lead to choose(), which differs between them by its flag alone. The
 * callback runs after the fade and after the screen has closed.
 */
#include "world/retreat_confirmation.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

constexpr Size panelSize{350, 200};
constexpr Size buttonSize{60, 15};
constexpr Point questionAt{240, 140};
/// Low enough to be unseen, high enough to be touched.
constexpr double blockerAlpha = 0.01;

} // namespace

Node addPanelButton(Node parent, const char* label, Point at) {
    const Node button = parent.addGroup();
    // The half alpha is set on the strip and not on the group, so the label stays fully opaque.
    button.addImage("images/bg-350.png", buttonSize, at).setAlpha(0.5);
    button.addText(label, at, {.size = 12});
    return button;
}

RetreatConfirmation::RetreatConfirmation(Scope& outer, const SoundBank& sounds, std::function<void(bool)> onAnswer)
    : Screen(outer), answered(std::move(onAnswer)) {
    group = scope.addGroup();
    // The whole stage, so that no button of the run acts behind the question.
    scope.swallowTouches(group.addRect(stageSize, stageCentre, black).setAlpha(blockerAlpha));
    const Node panel = group.addImage("images/menuBig.png", {1, panelSize.height}, stageCentre).setXScale(1);
    scope.tween(panel, widens).xScale(panelSize.width);
    sounds.play(SoundBank::scrollSound);
    group.addText("Retreat to town?", questionAt, {.size = 12, .colour = black});
    okPress = makePressable(scope, addPanelButton(group, "OK", okAt), [this] { choose(true); }, {.swallows = true});
    noPress = makePressable(scope, addPanelButton(group, "No", noAt), [this] { choose(false); }, {.swallows = true});
}

void RetreatConfirmation::choose(bool ok) {
    // Both presses go before the fade, or a second tap within its 300 ms could send another
    // answer.
    okPress.cancel();
    noPress.cancel();
    scope.tween(group, fades).alpha(0).then([this, ok] {
        // Taken out of the member first, because it is called after close() has ended the screen.
        const auto tell = answered;
        close();
        tell(ok);
    });
}

} // namespace isles
