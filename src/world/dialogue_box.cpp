/*
 * Sets up one of two box layouts and types lines into its text node. The constructor fills the
 * shared table first, and changeLine then looks its key up there and reveals the text step by step
 * on a repeating task.
 */
#include "world/dialogue_box.h"

#include "world/utf8_prefix.h"

namespace isles {
namespace {

constexpr double lineSize = 12;
constexpr Point guideLine{15, 260};
constexpr Point guideName{15, 230};
constexpr Size withMargins{568, 384};

Node makeGuideBox(Scope& scope, Node group) {
    scope.tween(group.addImage("images/tutorialGuide.png", stageSize, stageCentre).setAlpha(0), 800ms)
        .delay(1000ms)
        .alpha(1);
    scope.tween(group.addImage("images/dialoguesBox.png", withMargins, stageCentre).setAlpha(0), 800ms)
        .delay(700ms)
        .alpha(1);
    group.addText("Yuzune", guideName, {.size = 14}).setAnchor(anchor::left);
    return group.addText("", guideLine, {.size = lineSize}).setAnchor(anchor::left);
}

} // namespace

DialogueBox::DialogueBox(Scope& outer, DialogueLines& table, DialogueModule module, Node parent)
    : Screen(outer), lines(table) {
    if (module == DialogueModule::dialogues) {
        lines.replace(shopLines);
        box = scope.addGroup(parent);
        line = box.addText("", {}, {.size = lineSize}).setAnchor(anchor::topLeft);
    } else {
        lines.replace(tutorialLines);
        box = scope.addGroup();
        line = makeGuideBox(scope, box);
    }
}

void DialogueBox::changeLine(std::string_view key) {
    if (!isOpen())
        return;
    // The old typing stops before the text is cleared, or its next step would write the old line
    // back.
    typing.cancel();
    line.setText("");
    const std::string_view text = lines.find(key);
    // Also covers a key that was not found. Such a text has no step to type, as its size / 2 is 0.
    if (text.size() < 2)
        return;
    auto shown = std::make_shared<std::size_t>(1);
    // Each step adds two bytes to a start of 1: 7 bytes take 3 steps, reaching 3, 5 and 7, while 8
    // bytes take 4 and end at 9, past the end.
    typing = scope.repeat(static_cast<int>(text.size() / 2), typingPeriod, [this, text, shown] {
        if (!line) {
            // The group that held the box has gone.
            typing.cancel();
            return;
        }
        *shown += 2;
        line.setText(std::string(utf8PrefixCovering(text, *shown)));
    });
}

} // namespace isles
