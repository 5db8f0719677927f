/*
 * Puts a question and its two buttons in one group and reduces the player's taps to one yes-or-no
 * result. Both buttons share a gate on `answered`, so the first release shuts them both while the
 * group is still fading. The caller hears of the result twice, at once through `chosen` and after
 * the fade through `gone`.
 */
#include "ui/yes_no_panel.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

constexpr Size buttonPlateSize{60, 15};
constexpr Point messageCentre{240, 140};
constexpr Point noCentre{170, 207};
constexpr Point okCentre{310, 207};

} // namespace

YesNoPanel::YesNoPanel(Scope& outer, const SoundBank& sounds, std::string message, Answers given)
    : Screen(outer), answers(std::move(given)) {
    panel = scope.addGroup();
    const Node background = panel.addImage("images/menuBig.png", size, stageCentre);
    scope.swallowTouches(background);
    panel.addText(std::move(message), messageCentre, {.size = 12, .colour = black});
    addButton("No", noCentre, false);
    addButton("OK", okCentre, true);
    sounds.play(SoundBank::scrollSound);
}

void YesNoPanel::addButton(std::string caption, Point centre, bool ok) {
    const Node button = panel.addGroup();
    button.addImage("images/bg-350.png", buttonPlateSize, centre).setAlpha(0.5);
    button.addText(std::move(caption), centre, {.size = 12});
    makePressable(scope, button, [this, ok] { answer(ok); },
                  {.gate = [this](TouchPhase) { return !answered; }, .swallows = true});
}

void YesNoPanel::answer(bool ok) {
    answered = true;
    scope.tween(panel, fadeOut).alpha(0).then([this, ok] {
        // A copy on the stack, so that the callback can still be called after close() without
        // reading a member of the closed panel.
        const auto gone = answers.gone;
        close();
        if (gone)
            gone(ok);
    });
    if (answers.chosen)
        answers.chosen(ok);
}

} // namespace isles
