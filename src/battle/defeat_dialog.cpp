/*
 * Builds the panel of a lost fight and runs its question as a cycle: takeAnswer arms both buttons,
 * a press goes through choose, which disarms them and fades the group, and the callback then gets
 * the answer. The panel does not close itself, so whoever receives the answer can call takeAnswer
 * to ask again.
 */
#include "battle/defeat_dialog.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

constexpr Size panelSize{340, 160};
constexpr Size titleSize{162, 42};
constexpr Point titleAt{240, 112};
constexpr Point questionAt{240, 148};
constexpr Point warningAt{240, 170};
constexpr double textWidth = 320;
constexpr Size buttonSize{60, 15};
constexpr Point leaveAt{170, 210};
constexpr Point yesAt{310, 210};

/// The title drops in and bobs for a while.
struct TitleMotion {
    Duration drop = 400ms;
    double bob = 5;
    Duration bobEvery = 100ms;
    Duration bobsUntil = 1200ms;
    Duration fadesOut = 300ms;
};
constexpr TitleMotion titleMotion{};

} // namespace

std::string revivalQuestion(bool free, std::int64_t diamondCount) {
    if (free)
        return "Recover to full health? (free this time)";
    // The 10 is wording only; nothing in the dialog takes crystals.
    return "Use 10 crystals and recover to full health? (" + std::to_string(diamondCount) + " left)";
}

DefeatDialog::DefeatDialog(Scope& outer, const SoundBank& sounds, std::string question,
                           std::function<void(DefeatAnswer)> onChosen)
    : Screen(outer), chosen(std::move(onChosen)) {
    sounds.play(SoundBank::scrollSound);
    group = scope.addGroup();
    const Node panel = group.addImage("images/menuBig.png", panelSize, stageCentre);
    scope.swallowTouches(panel);

    // Starts above the top edge of the stage, at y -42.
    const Node title = group.addImage("images/gameOverText.png", titleSize, {titleAt.x, -titleSize.height});
    const TitleMotion& motion = titleMotion;
    scope.tween(title, motion.drop).y(titleAt.y);
    // Eight bobs start at 400, 500 and so on to 1100 ms; each spends 50 ms rising by 5 and 50 ms
    // falling back, so the last ends at 1200.
    for (Duration bob = motion.drop; bob < motion.bobsUntil; bob += motion.bobEvery) {
        scope.tween(title, motion.bobEvery / 2).delay(bob).y(titleAt.y - motion.bob);
        scope.tween(title, motion.bobEvery / 2).delay(bob + motion.bobEvery / 2).y(titleAt.y);
    }

    group.addText(std::move(question), questionAt, {.size = 12, .colour = black}).setMaxWidth(textWidth);
    group
        .addText("(You will lose all the loots from this level if you leave now.)", warningAt,
                 {.size = 10, .colour = black})
        .setMaxWidth(textWidth);
    leaveButton = makeButton("Leave", leaveAt);
    yesButton = makeButton("Yes", yesAt);
    // Comes last, because the presses attach to the two buttons made above.
    takeAnswer();
}

Node DefeatDialog::makeButton(const std::string& label, Point at) {
    const Node button = group.addGroup();
    button.addImage("images/bg-350.png", buttonSize, at).setAlpha(0.5);
    button.addText(label, at, {.size = 12});
    return button;
}

void DefeatDialog::takeAnswer() {
    // Undoes the receded view, or the fade to 0 that choose left.
    group.setAlpha(1);
    // Dropping the old presses first keeps a repeated call from leaving two on one button.
    leavePress.cancel();
    yesPress.cancel();
    leavePress = makePressable(scope, leaveButton, [this] { choose(DefeatAnswer::leave); },
                               {.gate = enabledGate(leaveButton), .swallows = true});
    yesPress = makePressable(scope, yesButton, [this] { choose(DefeatAnswer::revive); },
                             {.gate = enabledGate(yesButton), .swallows = true});
}

void DefeatDialog::choose(DefeatAnswer answer) {
    // One answer: neither button hears another release while the panel fades, nor until it is asked again.
    leavePress.cancel();
    yesPress.cancel();
    scope.tween(group, titleMotion.fadesOut).alpha(0).then([this, answer] { chosen(answer); });
}

} // namespace isles
