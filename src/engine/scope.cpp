/*
 * Ties timers, tweens, listeners, nodes and screens to a lifetime that can be ended as a whole.
 * Each request goes on to the engine, and the handle that comes back is kept so that clear or the
 * destructor can end it. Scopes form a tree of raw pointers: an inner one registers with its outer
 * one, and clear works down the tree before it ends its own things.
 */
#include "engine/scope.h"

#include <utility>

namespace isles {
namespace {

/// Drops spent handles whenever the list is full, so that a long-lived Scope stays small.
template <typename Handle>
Handle remember(std::vector<Handle>& handles, Handle handle) {
    if (handles.size() == handles.capacity()) {
        std::erase_if(handles, [](const Handle& each) { return !each; });
        // With 7 of 8 handles still live, the next sweep would come after one more; room for 14
        // puts it off for seven.
        handles.reserve(2 * handles.size());
    }
    return handles.emplace_back(std::move(handle));
}

} // namespace

Scope::Scope(Scope* outerScope) : engine(outerScope->engine), outer(outerScope) {
    outer->inner.push_back(this);
}

Scope::~Scope() {
    // Not `clear`: an owner that is being destroyed has lost the members that its endings would use.
    for (const Task& task : tasks)
        task.cancel();
    for (const Node node : nodes)
        node.remove();
    // An inner Scope that is destroyed later must not reach back for this one.
    for (Scope* scope : inner)
        scope->outer = nullptr;
    if (outer != nullptr)
        std::erase(outer->inner, this);
}

void Scope::clear() {
    // Loops over a copy, since closing runs endings that may open or close screens here.
    for (const auto& screen : std::vector(screens))
        screen->close();
    releaseClosedScreens();
    for (Scope* scope : std::vector(inner))
        scope->clear();
    // Endings run before this Scope's own tasks and nodes go, so they can still use them. Each is
    // taken off the list first: a nested clear cannot run it twice, and an ending added meanwhile
    // runs too.
    while (!endings.empty()) {
        const Callback ending = std::move(endings.back());
        endings.pop_back();
        ending();
    }
    for (const Task& task : std::exchange(tasks, {}))
        task.cancel();
    for (const Node node : std::exchange(nodes, {}))
        node.remove();
}

Task Scope::after(Duration delay, Callback callback) {
    return keep(engine.scheduler.addTimer(delay, std::move(callback)));
}

Task Scope::repeat(int count, Duration period, Callback callback) {
    return keep(engine.scheduler.addRepeatingTimer(period, count, std::move(callback)));
}

Tween Scope::tween(Node target, Duration length) {
    Tween made = engine.scheduler.addTween(target, length);
    keep(made.task());
    return made;
}

Task Scope::onFrame(Callback callback) {
    return keep(engine.scheduler.addFrameListener(std::move(callback)));
}

Task Scope::beforeDraw(Callback callback) {
    return keep(engine.scheduler.addDrawListener(std::move(callback)));
}

Task Scope::onTouch(TouchHandler handler) {
    return keep(engine.touches.listen(std::nullopt, std::move(handler)));
}

Task Scope::onTouch(Node target, TouchHandler handler) {
    return keep(engine.touches.listen(target, std::move(handler)));
}

Task Scope::swallowTouches(Node target) {
    return onTouch(target, [](const Touch&) { return true; });
}

Task Scope::showAlert(Alert alert, Dialogs::AnswerHandler onAnswer) {
    return keep(engine.dialogs.showAlert(std::move(alert), std::move(onAnswer)));
}

Task Scope::showTextField(TextField field, Dialogs::EditHandler onEdit) {
    return keep(engine.dialogs.showTextField(std::move(field), std::move(onEdit)));
}

Node Scope::own(Node node) {
    return remember(nodes, node);
}

void Scope::onEnd(Callback callback) {
    endings.push_back(std::move(callback));
}

Task Scope::keep(Task task) {
    return remember(tasks, std::move(task));
}

void Scope::adopt(std::shared_ptr<Screen> screen) {
    releaseClosedScreens();
    screens.push_back(std::move(screen));
}

void Scope::releaseClosedScreens() {
    // Handed to the engine, not destroyed here, because a closed screen's own callback may still
    // be running.
    for (auto& screen : screens)
        if (!screen->isOpen())
            engine.closed.push_back(std::exchange(screen, nullptr));
    std::erase(screens, nullptr);
}

} // namespace isles
