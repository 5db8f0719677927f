/*
 * Queues alerts and holds a single text field, sharing each with the Task handed to the caller.
 * The host reads what is showing, then reports through `answer` or `edit`, which act on that same
 * item.
 */
#include "engine/dialogs.h"

#include <utility>

namespace isles {

Task Dialogs::showAlert(Alert alert, AnswerHandler onAnswer) {
    sweep(alerts);
    const auto& open = alerts.emplace_back(std::make_shared<OpenAlert>());
    open->alert = std::move(alert);
    open->onAnswer = std::move(onAnswer);
    return Task(open);
}

Task Dialogs::showTextField(TextField field, EditHandler onEdit) {
    openField = std::make_shared<OpenField>();
    openField->field = std::move(field);
    openField->onEdit = std::move(onEdit);
    return Task(openField);
}

const Alert* Dialogs::alert() const {
    // Cancelled alerts can still be in the list, as a const method cannot sweep it.
    const auto first = std::ranges::find_if(alerts, &Pending::isLive);
    return first != alerts.end() ? &(*first)->alert : nullptr;
}

const TextField* Dialogs::textField() const {
    return openField && openField->isLive() ? &openField->field : nullptr;
}

bool Dialogs::answer(int button) {
    sweep(alerts);
    if (alerts.empty() || button < 1 || std::cmp_greater(button, alerts.front()->alert.buttons.size()))
        return false;
    const auto answered = alerts.front();
    // Over before the handler runs, so an alert opened inside it does not wait behind this one.
    answered->over = true;
    if (answered->onAnswer)
        answered->onAnswer(button);
    return true;
}

bool Dialogs::edit(const std::string& text) {
    if (textField() == nullptr)
        return false;
    // This copy keeps the field alive if the handler opens another.
    const auto edited = openField;
    edited->field.text = text;
    edited->onEdit(text);
    return true;
}

} // namespace isles
