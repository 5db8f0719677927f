/*
 * Works out where the parts of an alert and of the text field go, in stage points, and appends
 * them as display objects. DialogLayer::update() empties the lists beforehand and turns them into
 * draw items afterwards. Objects are added from back to front, so a rect comes before the text
 * that sits on it. The alert layout also records the button boxes for touches, and the field
 * layout the scroll and text start that place the caret.
 */
#include "host/dialog_layer.h"

#include <algorithm>

namespace isles {
namespace {

constexpr double panelWidth = 300;
constexpr double padding = 14;
constexpr double titleSize = 18;
constexpr double messageSize = 13;
constexpr double buttonHeight = 30;
constexpr double buttonGap = 10;
constexpr double buttonTextSize = 14;
// Room kept free at both ends of the field; the caret, 1.5 wide, fits into it when it stands at
// the far right.
constexpr double fieldInset = 4;

constexpr Colour panelColour{22, 44, 40};
constexpr Colour rimColour{196, 170, 110};
constexpr Colour messageColour{225, 225, 215};
constexpr Colour buttonColour{58, 104, 84};
constexpr Colour pressedColour{104, 160, 128};
constexpr Colour selectionColour{150, 196, 250};

} // namespace

void DialogLayer::layOutAlert(const Alert& open) {
    // 300 less 14 on each side leaves 272.
    const double inner = panelWidth - 2 * padding;
    // Wrapped before measuring, because the panel's height depends on the number of lines.
    const std::string message = measurer.wrap(open.message, Font::corbenRegular, messageSize, inner);
    const double titleHeight =
        open.title.empty() ? 0 : measurer.textSize(open.title, Font::corbenRegular, titleSize).height;
    const double messageHeight = measurer.textSize(message, Font::corbenRegular, messageSize).height;
    // The fixed parts add up to 79, so a title 20 high and a message 40 high make a panel of 139.
    // The steps of y below must follow the same sum, or the text would run into the buttons.
    const double height = padding + titleHeight + padding / 2 + messageHeight + padding + buttonHeight + padding;
    const Box panel = Box::around(stageCentre, {panelWidth, height});

    addRect(alertObjects, {0, 0, stageSize.width, stageSize.height}, black, 0.55);
    // Two points larger than the panel on each side, so that the panel on top leaves a thin edge
    // showing.
    addRect(alertObjects, {panel.left - 2, panel.top - 2, panel.right + 2, panel.bottom + 2}, rimColour);
    addRect(alertObjects, panel, panelColour);
    double y = panel.top + padding;
    if (!open.title.empty())
        addText(alertObjects, open.title, {stageCentre.x, y}, titleSize, white, anchor::top);
    y += titleHeight + padding / 2;
    addText(alertObjects, message, {stageCentre.x, y}, messageSize, messageColour, anchor::top).maxWidth = inner;

    // At least 1, so that an alert without buttons doesn't divide by zero.
    const auto count = static_cast<double>(std::max<std::size_t>(open.buttons.size(), 1));
    // Buttons share the inner width after the gaps: one gets 272, two get 131 each, three get 84.
    const double width = (inner - buttonGap * (count - 1)) / count;
    const double top = panel.bottom - padding - buttonHeight;
    for (std::size_t index = 0; index < open.buttons.size(); ++index) {
        const double left = panel.left + padding + static_cast<double>(index) * (width + buttonGap);
        const Box button{left, top, left + width, top + buttonHeight};
        buttons.push_back(button);
        // The pressed number counts from 1 and the index from 0. A change of press alters the
        // Look, which brings a new layout with the other colour.
        addRect(alertObjects, button, pressed == static_cast<int>(index) + 1 ? pressedColour : buttonColour);
        addText(alertObjects, open.buttons[index], button.centre(), buttonTextSize, white, anchor::centre).maxWidth =
            width - 4;
    }
    // Shrinking to fit is the stage's work; here it is done by hand.
    for (DisplayObject& object : alertObjects)
        if (object.kind == ObjectKind::text && object.maxWidth > 0 && object.size.width > object.maxWidth) {
            // A label 254 wide on one of two buttons has a limit of 127, so it is halved: its font
            // goes from 14 to 7, and its height shrinks alike.
            const double shrink = object.maxWidth / object.size.width;
            object.fontSize *= shrink;
            object.size = {object.maxWidth, object.size.height * shrink};
        }
}

void DialogLayer::layOutField(const TextField& open) {
    const Box& box = open.box;
    const double size = fieldTextSize(box);
    const double caretX = widthBefore(editor.caret());
    // The text slides only as far as keeps the caret inside the box, so that a caret moving in sight moves alone,
    // and never leaves room at the right while more of it lies to the left.
    const double inner = std::max(box.size().width - 2 * fieldInset, 0.0);
    // With 92 points of room, a caret at 150 moves a scroll of 0 to 58, the least that shows it;
    // going back to 40 then pulls the scroll to 40. Since inner is never negative, the lower bound
    // can't pass the upper one, as clamp requires.
    scrolled = std::clamp(scrolled, caretX - inner, caretX);
    // If the text shrinks to 120 with a scroll of 58, this brings it back to 28. The caret stays
    // in sight, as it is never further along than the text's end.
    scrolled = std::clamp(scrolled, 0.0, std::max(widthBefore(editor.text().size()) - inner, 0.0));
    const double left = box.left + fieldInset - scrolled;
    // Kept for caretAt, which turns a touch's x into a place in the text.
    textLeft = left;
    const double top = box.centre().y - size / 2;
    const double bottom = box.centre().y + size / 2;

    addRect(fieldObjects, box, white);
    const LineEditor::Span selected = editor.selection();
    // As on a desktop, a field without the focus shows neither its caret nor its selection.
    if (focused && !selected.empty())
        addRect(fieldObjects, {left + widthBefore(selected.from), top, left + widthBefore(selected.to), bottom},
                selectionColour);
    addText(fieldObjects, editor.text(), {left, box.centre().y}, size, black, anchor::left);
    if (focused && selected.empty())
        addRect(fieldObjects, {left + caretX, top, left + caretX + 1.5, bottom}, black);
}

// The reference is good only until the next object is added to the same list, so use it at once.
DisplayObject& DialogLayer::addRect(std::vector<DisplayObject>& objects, Box box, Colour colour, double alpha) {
    return objects.emplace_back(DisplayObject{.kind = ObjectKind::rect,
                                              .size = box.size(),
                                              .colour = colour,
                                              .x = box.left,
                                              .y = box.top,
                                              .alpha = alpha,
                                              .anchor = anchor::topLeft});
}

DisplayObject& DialogLayer::addText(std::vector<DisplayObject>& objects, std::string text, Point at, double size,
                                    Colour colour, Point anchor) {
    // Measured first, because the text is then moved into the object.
    const Size measured = measurer.textSize(text, Font::corbenRegular, size);
    return objects.emplace_back(DisplayObject{.kind = ObjectKind::text,
                                              .content = std::move(text),
                                              .size = measured,
                                              .colour = colour,
                                              .fontSize = size,
                                              .wantedFontSize = size,
                                              .x = at.x,
                                              .y = at.y,
                                              .anchor = anchor});
}

// Text takes 0.6 of the box's height, so 30 gives 18; boxes of 10 or lower get 6.
double DialogLayer::fieldTextSize(const Box& box) {
    return std::max(box.size().height * 0.6, 6.0);
}

} // namespace isles
