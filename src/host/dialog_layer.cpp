/*
 * Keeps the host's picture of the engine's dialogs in step with the dialogs themselves and turns
 * touches and keys into answers and edits. The public calls that act on input or report changes go
 * through update() first, since the game may have opened, closed or changed a dialog in between.
 * That compares the present state with the last one laid out and rebuilds the objects, buttons and
 * draw items only on a difference. Touch tests rely on the result: buttonAt reads the boxes and
 * caretAt the text position of the last layout.
 */
#include "host/dialog_layer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace isles {
namespace {

// Keeps the object's address, so the item holds only while the vector it lives in doesn't grow.
DrawItem itemOf(const DisplayObject& object) {
    return {&object, object.transform(), object.alpha};
}

} // namespace

bool DialogLayer::touch(const Touch& sample) {
    update();
    // A finger that began in the field belongs to it until lifted, even if it slides out or an
    // alert opens meanwhile.
    if (fieldFinger == sample.id) {
        if (sample.isOver())
            fieldFinger.reset();
        return true;
    }
    if (dialogs.alert() != nullptr) {
        // The game hears none of it: the engine holds every touch back while an alert is open.
        if (sample.phase == TouchPhase::began && !alertFinger && !sample.guarding) {
            // Only the first finger counts; others are ignored until it lifts.
            alertFinger = sample.id;
            pressed = buttonAt(sample.position);
        } else if (alertFinger == sample.id && sample.phase == TouchPhase::moved) {
            // Sliding off the button drops the press for good: with button 2 pressed, a move into
            // the gap gives 0, and coming back gives 2, which is not 0, so it stays 0.
            pressed = buttonAt(sample.position) == pressed ? pressed : 0;
        } else if (alertFinger == sample.id && sample.isOver()) {
            // A cancelled touch chooses nothing, and neither does one lifted off the button.
            const int chosen = sample.phase == TouchPhase::ended && buttonAt(sample.position) == pressed ? pressed : 0;
            // Cleared before the answer goes out, so that whatever it sets off finds no press left
            // over.
            alertFinger.reset();
            pressed = 0;
            if (chosen != 0)
                dialogs.answer(chosen);
        }
        return false;
    }
    const std::optional<Box> box = fieldBox();
    if (!box || sample.phase != TouchPhase::began || sample.guarding)
        return false;
    // A touch outside the field takes its focus away, yet still reaches the game.
    focused = box->contains(sample.position);
    if (!focused)
        return false;
    fieldFinger = sample.id;
    editor.placeCaret(caretAt(sample.position.x));
    return true;
}

void DialogLayer::type(std::string_view text) {
    if (wantsTyping() && editor.insert(text))
        edited();
}

// Only erasing changes the text and so calls edited(); moves of the caret show up through
// update(). Done gives up the focus but leaves the field open.
void DialogLayer::key(EditKey pressedKey, bool selecting) {
    if (!wantsTyping())
        return;
    switch (pressedKey) {
    case EditKey::backspace:
        if (editor.backspace())
            edited();
        break;
    case EditKey::erase:
        if (editor.erase())
            edited();
        break;
    case EditKey::left:
        editor.left(selecting);
        break;
    case EditKey::right:
        editor.right(selecting);
        break;
    case EditKey::home:
        editor.home(selecting);
        break;
    case EditKey::end:
        editor.end(selecting);
        break;
    case EditKey::selectAll:
        editor.selectAll();
        break;
    case EditKey::done:
        focused = false;
        break;
    }
}

bool DialogLayer::wantsTyping() {
    update();
    return focused && dialogs.textField() != nullptr && dialogs.alert() == nullptr;
}

void DialogLayer::edited() {
    dialogs.edit(editor.text());
}

// The flag gathers changes found by earlier touches and keys too, and stays set until read here.
bool DialogLayer::takeChanged() {
    update();
    return std::exchange(changed, false);
}

void DialogLayer::update() {
    const TextField* open = dialogs.textField();
    // Also refills the editor when the same field's text was changed from outside. In that case
    // the focus stays as it was.
    if (open != editing || (open != nullptr && open->text != editor.text())) {
        // A field that the game opens has the focus at once, with the caret after its text.
        editor = LineEditor(open != nullptr ? open->text : std::string());
        scrolled = 0;
        focused = open != nullptr && open != editing ? true : focused && open != nullptr;
        editing = open;
    }
    if (dialogs.alert() == nullptr) {
        alertFinger.reset();
        pressed = 0;
    }

    const Look now{dialogs.alert(), open, editor.text(), editor.caret(), editor.selection(), focused, pressed};
    // An alert is compared by content as well as by address, since a new one may lie where the
    // last one did.
    if (now == shown && (now.alert == nullptr || *now.alert == alertShown))
        return;
    changed = true;
    shown = now;
    alertShown = now.alert != nullptr ? *now.alert : Alert{};
    alertObjects.clear();
    fieldObjects.clear();
    buttons.clear();
    if (open != nullptr)
        layOutField(*open);
    if (now.alert != nullptr)
        layOutAlert(*now.alert);
    // Made only once both layouts are complete, because adding an object can move the earlier ones
    // and leave their addresses stale.
    alert.clear();
    field.clear();
    std::ranges::transform(alertObjects, std::back_inserter(alert), itemOf);
    std::ranges::transform(fieldObjects, std::back_inserter(field), itemOf);
}

std::optional<Box> DialogLayer::fieldBox() const {
    const TextField* open = dialogs.textField();
    return open != nullptr ? std::optional(open->box) : std::nullopt;
}

// Buttons count from 1, so that 0 can mean none.
int DialogLayer::buttonAt(Point point) const {
    const auto found = std::ranges::find_if(buttons, [&](const Box& box) { return box.contains(point); });
    return found != buttons.end() ? static_cast<int>(found - buttons.begin()) + 1 : 0;
}

std::size_t DialogLayer::caretAt(double x) const {
    const std::string& text = editor.text();
    std::size_t best = 0;
    double bestDistance = std::abs(x - textLeft);
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // Skips offsets inside a UTF-8 character, whose later bytes look like 10xxxxxx. In "é",
        // bytes C3 A9, offset 1 is passed over and only 0 and 2 can take the caret.
        if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U)
            continue;
        if (const double distance = std::abs(x - (textLeft + widthBefore(end))); distance < bestDistance) {
            best = end;
            bestDistance = distance;
        }
    }
    return best;
}

// Needs an open field, whose height sets the text size, and a byte offset at the start of a
// character or the end of the text.
double DialogLayer::widthBefore(std::size_t byte) const {
    return measurer
        .lineSize(std::string_view(editor.text()).substr(0, byte), Font::corbenRegular, fieldTextSize(*fieldBox()))
        .width;
}

} // namespace isles
