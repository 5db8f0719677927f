#pragma once

#include "engine/engine.h"

namespace isles {

class Screen;

/// A handle to a screen that a Scope has opened; it tests false once that screen has closed.
template <typename Kind>
class Open {
public:
    Open() = default;
    explicit Open(const std::shared_ptr<Kind>& opened) : screen(opened) {}

    explicit operator bool() const { return !screen.expired() && screen.lock()->isOpen(); }
    Kind* operator->() const { return screen.lock().get(); }
    Kind& operator*() const { return *operator->(); }

    /// Does nothing if it has closed already.
    void close() const {
        if (*this)
            screen.lock()->close();
    }

private:
    std::weak_ptr<Kind> screen;
};

/// A lifetime. Timers, tweens, listeners, objects and screens made through a Scope end when it is cleared or
/// destroyed, or when an outer Scope is. So a callback never has to ask whether its owner still exists.
class Scope {
public:
    explicit Scope(Engine& host) : engine(host) {}
    explicit Scope(Scope* outerScope);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Ends everything in this Scope and in those within it. Safe in any callback; the Scope can be used again.
    void clear();

    Task after(Duration delay, Callback callback);
    /// A period shorter than a frame ticks once a frame.
    Task every(Duration period, Callback callback) { return repeat(Scheduler::forever, period, std::move(callback)); }
    Task repeat(int count, Duration period, Callback callback);
    Tween tween(Node target, Duration length);

    Task onFrame(Callback callback);
    /// Runs at the end of every advance and every touch, once the tweens have moved and before the host draws: for
    /// what must hold in every picture shown, however finely time is sliced.
    Task beforeDraw(Callback callback);
    /// Hears the touches that no object has stopped.
    Task onTouch(TouchHandler handler);
    Task onTouch(Node target, TouchHandler handler);
    /// Keeps every touch on `target` from what lies beneath it.
    Task swallowTouches(Node target);

    Task showAlert(Alert alert, Dialogs::AnswerHandler onAnswer = nullptr);
    Task showTextField(TextField field, Dialogs::EditHandler onEdit);

    /// Has `node` removed when the Scope ends.
    Node own(Node node);
    /// A new owned group, on top of the stage or of `parent`.
    Node addGroup() { return addGroup(stage()); }
    Node addGroup(Node parent) { return own(parent.addGroup()); }

    /// Runs when the Scope is cleared (not when the game shuts down), latest first: for putting back what lies outside.
    void onEnd(Callback callback);

    /// Makes a `Kind(*this, arguments...)`, a Screen that lives until it closes or this Scope ends.
    template <typename Kind, typename... Arguments>
    Open<Kind> open(Arguments&&... arguments) {
        const auto screen = std::make_shared<Kind>(*this, std::forward<Arguments>(arguments)...);
        adopt(screen);
        return Open<Kind>(screen);
    }

    Node stage() const { return engine.stage.root(); }
    Duration now() const { return engine.now(); }

    Engine& engine;

private:
    Task keep(Task task);
    void adopt(std::shared_ptr<Screen> screen);
    void releaseClosedScreens();

    Scope* outer = nullptr;
    std::vector<Scope*> inner;
    std::vector<Task> tasks;
    std::vector<Node> nodes;
    std::vector<Callback> endings;
    std::vector<std::shared_ptr<Screen>> screens;
};

/// Anything that is opened and later closed as a whole: a page, a dialog, a run, a bomb. Closing ends its Scope at
/// once, but the object is destroyed only after the running callback has returned, so a screen may close itself or
/// its owner anywhere. Its destructor therefore does no game work: that belongs in `scope.onEnd`.
class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    bool isOpen() const { return !closed; }
    void close() {
        closed = true;
        scope.clear();
    }

protected:
    explicit Screen(Scope& outer) : scope(&outer) {}

    Scope scope;

private:
    bool closed = false;
};

} // namespace isles
