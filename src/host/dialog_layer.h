#pragma once

#include "engine/dialogs.h"
#include "engine/stage.h"
#include "engine/touch.h"
#include "host/line_editor.h"

#include <optional>
#include <vector>

namespace isles {

enum class EditKey { backspace, erase, left, right, home, end, selectAll, done };

/// What the host draws above the stage for the engine's dialogs, worked by touch: the open alert, and the text
/// field with its caret or selection, which takes typing while it has the focus.
class DialogLayer {
public:
    DialogLayer(Dialogs& open, Measurer& sizes) : dialogs(open), measurer(sizes) {}

    /// Sees every sample before the game does; true if it was meant for the text field alone.
    bool touch(const Touch& sample);
    /// Typed or pasted text, in place of the selection.
    void type(std::string_view text);
    /// `selecting` (Shift held) makes a move of the caret grow or shrink the selection.
    void key(EditKey key, bool selecting = false);
    /// Whether the text field has the focus, so that typing should reach it.
    bool wantsTyping();

    /// Catches up with what the game opened or closed; true if the layer looks different since the last call.
    bool takeChanged();

    /// Good until the layer next changes. The field's items are to be clipped to its box.
    const std::vector<DrawItem>& fieldItems() const { return field; }
    std::optional<Box> fieldBox() const;
    const std::vector<DrawItem>& alertItems() const { return alert; }

    /// Where the open alert's buttons lie, in order.
    const std::vector<Box>& alertButtons() const { return buttons; }

private:
    struct Look {
        const Alert* alert = nullptr;
        const TextField* field = nullptr;
        std::string text;
        std::size_t caret = 0;
        LineEditor::Span selection;
        bool focused = false;
        int pressed = 0;

        friend bool operator==(const Look&, const Look&) = default;
    };

    void update();
    void edited();
    void layOutAlert(const Alert& open);
    void layOutField(const TextField& open);
    DisplayObject& addRect(std::vector<DisplayObject>& objects, Box box, Colour colour, double alpha = 1);
    DisplayObject& addText(std::vector<DisplayObject>& objects, std::string text, Point at, double size, Colour colour,
                           Point anchor);
    static double fieldTextSize(const Box& box);
    int buttonAt(Point point) const;
    std::size_t caretAt(double x) const;
    double widthBefore(std::size_t byte) const;

    Dialogs& dialogs;
    Measurer& measurer;
    LineEditor editor;
    const TextField* editing = nullptr;
    bool focused = false;
    std::optional<int> fieldFinger;
    int pressed = 0;
    std::optional<int> alertFinger;
    Look shown;
    bool changed = false;
    Alert alertShown;
    /// How far the field's text has slid left to keep the caret in sight, and where it begins after that.
    double scrolled = 0;
    double textLeft = 0;

    std::vector<DisplayObject> alertObjects;
    std::vector<DisplayObject> fieldObjects;
    std::vector<DrawItem> alert;
    std::vector<DrawItem> field;
    std::vector<Box> buttons;
};

} // namespace isles
