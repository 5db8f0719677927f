#pragma once

#include "engine/geometry.h"
#include "engine/task.h"

#include <functional>
#include <string>

namespace isles {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    friend bool operator==(const Alert&, const Alert&) = default;
};

struct TextField {
    Box box;
    std::string text;
};

/// The modal alerts and the text field that the game has asked for. The host shows them and reports the answers.
class Dialogs {
public:
    /// Given the chosen button, counted from 1.
    using AnswerHandler = std::function<void(int button)>;
    /// Given the field's whole text.
    using EditHandler = std::function<void(const std::string& text)>;

    /// An alert waits behind those opened before it. Cancelling the task takes it away unanswered.
    Task showAlert(Alert alert, AnswerHandler onAnswer);
    Task showTextField(TextField field, EditHandler onEdit);

    /// The alert that is showing, if any.
    const Alert* alert() const;
    const TextField* textField() const;

    /// False if no alert is showing or it has no such button.
    bool answer(int button);
    /// Replaces the field's text; false if no field is showing.
    bool edit(const std::string& text);

private:
    struct OpenAlert final : Pending {
        Alert alert;
        AnswerHandler onAnswer;
    };

    struct OpenField final : Pending {
        TextField field;
        EditHandler onEdit;
    };

    PendingList<OpenAlert> alerts;
    std::shared_ptr<OpenField> openField;
};

} // namespace isles
