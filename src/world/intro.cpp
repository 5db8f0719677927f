/*
 * Runs the new player's introduction as a chain of timed steps on one scope. The opening lines
 * play while the portraits fade in; a tap on a portrait leads to the confirming buttons, then to
 * more lines, the name field and the farewell. `chosen` and `name` carry the answers along the
 * chain, and only its last step writes them to the profile and enters the town. A single text node
 * shows all the narration, so each line must finish before the next begins.
 */
#include "world/intro.h"

#include "ui/pressable_button.h"
#include "world/intro_lines.h"
#include "world/utf8_prefix.h"

namespace isles {
namespace {

constexpr Size portraitSize{176, 233};
constexpr double narrationTop = 25;
constexpr double narrationWidth = 460;
constexpr Box nameFieldBox{170, 40, 310, 65};

std::string narration(int number) {
    return std::string(narrationLines.at(static_cast<std::size_t>(number) - 1));
}

} // namespace

Intro::Intro(Scope& outer, Profile& saved, Callback toTown)
    : Screen(outer), profile(saved), enterTown(std::move(toTown)) {
    group = scope.addGroup();
    line = group.addText("", {240, narrationTop}, {.size = 14}).setAlpha(0).setMaxWidth(narrationWidth);
    scope.tween(group.addImage("images/bg1.png", stageSize, stageCentre).setAlpha(0), 1000ms).alpha(0.3);
    portraits = {{{HeroKind::heroine, group.addImage("images/choosePlayer1.png", portraitSize, {120, 160}), 120},
                  {HeroKind::youngLad, group.addImage("images/choosePlayer2.png", portraitSize, {360, 160}), 360}}};
    for (const Portrait& portrait : portraits) {
        portrait.picture.setAlpha(0);
        scope.tween(portrait.picture, 600ms).delay(portraitsArrive).alpha(1);
        scope.onTouch(portrait.picture, [this, kind = portrait.kind](const Touch& touch) {
            // A portrait takes only the first choice. Later changes go through the "Umm...No"
            // button.
            if (touch.phase == TouchPhase::ended && chosen == HeroKind::none)
                choose(kind);
            return false;
        });
    }

    scope.after(2000ms, [this] {
        line.setText(narration(1));
        scope.tween(line, 700ms).alpha(1);
    });
    auto next = std::make_shared<int>(2);
    scope.repeat(4, lineStep, [this, next] { nextLineStep(narration((*next)++)); });
}

void Intro::nextLineStep(std::string text) {
    line.setText(std::move(text));
    // The move back to y 20 ends at 510 ms, before the fade in starts at 520 ms. The line has left
    // by 3280 ms, within the 4000 ms step, so the tweens of two steps do not overlap.
    scope.tween(line, 10ms).delay(500ms).y(20);
    scope.tween(line, 700ms).delay(520ms).alpha(1);
    scope.tween(line, 500ms).delay(2780ms).y(-10).alpha(0);
}

void Intro::choose(HeroKind kind) {
    // Noted before `chosen` changes, because the "Umm...No" button calls this method again and
    // must not create a second set of buttons.
    const bool first = chosen == HeroKind::none;
    chosen = kind;
    for (const Portrait& portrait : portraits) {
        // The picked portrait goes to the middle and the other back to its own x, which matters on
        // a swap, when the other one is standing in the middle.
        if (portrait.kind == kind)
            scope.tween(portrait.picture, 1000ms).x(240).scale(1).alpha(1);
        else
            scope.tween(portrait.picture, 1000ms).x(portrait.x).scale(0.7).alpha(0.2);
    }
    if (!first)
        return;
    scope.after(buttonsArrive, [this] {
        question = group.addText("Is this you?", {240, 25}, {.size = 24}).setAlpha(0);
        chooseButton = addButton("Choose", {100, 20}, {400, 280}, [this] { choiceConfirmed(); });
        otherButton = addButton("Umm...No", {100, 30}, {80, 280}, [this] {
            choose(chosen == HeroKind::heroine ? HeroKind::youngLad : HeroKind::heroine);
        });
        for (const Node shown : {question, chooseButton, otherButton})
            scope.tween(shown, 200ms).alpha(1);
    });
}

void Intro::choiceConfirmed() {
    for (const Node gone : {question, chooseButton, otherButton})
        gone.remove();
    nextLineStep(narration(chosen == HeroKind::heroine ? 6 : 7));
    scope.after(lineStep, [this] { nextLineStep(narration(8)); });
    scope.after(2 * lineStep, [this] { nextLineStep(narration(9)); });
    scope.after(nameEntryAfterChoice, [this] { generateTextBox(); });
}

void Intro::generateTextBox() {
    // Set before the field opens, so confirming without having typed keeps the default.
    name = defaultName;
    nameField = scope.showTextField({nameFieldBox, std::string(fieldPrompt)}, [this](const std::string& text) {
        name = utf8PrefixWithin(text, longestPlayerName);
    });
    scope.after(buttonsArrive, [this] {
        confirmButton = addButton("Confirm", {100, 20}, {400, 280}, [this] { nameConfirmed(); });
        scope.tween(confirmButton, 200ms).alpha(1);
    });
}

void Intro::nameConfirmed() {
    // The field ends first, so that the name in the farewell is also the one saved four seconds
    // later.
    nameField.cancel();
    confirmButton.remove();
    nextLineStep(farewellLine(name));
    scope.after(farewellToTown, [this] {
        // Saved together, so that no restart finds a hero without the name the player gave it.
        profile.chooseHero(chosen, name);
        // The fade only starts here; the town is entered at once, and the intro closes when the
        // fade ends.
        scope.tween(group, fadeOut).alpha(0).then([this] { close(); });
        enterTown();
    });
}

// The button comes back fully transparent, and the caller fades it in.
Node Intro::addButton(std::string caption, Size plate, Point centre, Callback action) {
    const Node button = group.addGroup().setAlpha(0);
    button.addImage("images/bg-350.png", plate, centre).setAlpha(0.5);
    button.addText(std::move(caption), centre, {.size = 20});
    makePressable(scope, button, std::move(action));
    scope.swallowTouches(button);
    return button;
}

} // namespace isles
