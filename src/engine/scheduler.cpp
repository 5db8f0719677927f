/*
 * Runs game time forward from one event to the next. `advance` calls `runNext` until nothing more
 * is due by its end, and each call fires one timer, tween or frame at its own moment, so a long
 * step gives the same order as many short ones. Running tweens are brought up to the new time
 * before any callback sees it.
 */
#include "engine/scheduler.h"

#include <tuple>

namespace isles {
namespace {

constexpr Duration second = 1s;

constexpr Duration frameTime(std::int64_t frame) {
    // Worked out from the frame's number, not by adding up a rounded frame length, so rounding
    // errors do not pile up.
    return frame * second / framesPerSecond;
}

bool goesBefore(const Scheduled& a, const Scheduled& b) {
    // Work due at the same moment runs in the order in which it was made.
    return std::tie(a.due, a.order) < std::tie(b.due, b.order);
}

template <typename Work>
std::shared_ptr<Work> firstDue(PendingList<Work>& list, Duration limit) {
    sweep(list);
    const auto first = std::ranges::min_element(list, [](const auto& a, const auto& b) { return goesBefore(*a, *b); });
    return first != list.end() && (*first)->due <= limit ? *first : nullptr;
}

} // namespace

template <typename Work>
std::shared_ptr<Work> Scheduler::schedule(PendingList<Work>& list, Duration due, Callback callback) {
    const auto work = list.emplace_back(std::make_shared<Work>());
    work->due = due;
    work->order = made++;
    work->callback = std::move(callback);
    return work;
}

Task Scheduler::addTimer(Duration delay, Callback callback) {
    // A negative delay counts as none; the callback still waits for the next `advance`.
    return Task(schedule(timers, time + std::max(delay, Duration::zero()), std::move(callback)));
}

Task Scheduler::addRepeatingTimer(Duration period, int count, Callback callback) {
    const auto timer = schedule(timers, nextTick(period), std::move(callback));
    timer->period = period;
    timer->remaining = count;
    // A count of 0 is over from the start and never fires.
    timer->over = count == 0;
    return Task(timer);
}

Tween Scheduler::addTween(Node target, Duration length) {
    // Due at once, but it reads its target's state only when the scheduler gets to it.
    const auto tween = schedule(tweens, time, nullptr);
    tween->target = target;
    tween->length = std::max(length, Duration::zero());
    return Tween(tween);
}

Task Scheduler::addFrameListener(Callback callback) {
    return Task(schedule(frameListeners, time, std::move(callback)));
}

Task Scheduler::addDrawListener(Callback callback) {
    return Task(schedule(drawListeners, time, std::move(callback)));
}

void Scheduler::beforeDraw() {
    callEach(drawListeners);
}

Duration Scheduler::nextTick(Duration period) const {
    // Ticks faster than the screen would never be seen, so they come once a frame.
    if (period >= frameTime(1))
        return time + period;
    // A timer fires before the frame of the same moment, while `nextFrame` still names that frame.
    // Taking the one after keeps the timer from being due again at once, without end.
    return frameTime(frameTime(nextFrame) > time ? nextFrame : nextFrame + 1);
}

void Scheduler::advance(Duration elapsed) {
    const Duration end = time + std::max(elapsed, Duration::zero());
    while (runNext(end)) {
    }
    // Covers the rest of the step after the last event.
    moveTo(end);
}

bool Scheduler::runNext(Duration limit) {
    const Duration frameDue = frameTime(nextFrame);
    // Capped at the next frame, so work due at or before that moment runs ahead of the frame. The
    // shared pointer keeps the timer alive while its callback runs.
    const auto timer = firstDue(timers, std::min(limit, frameDue));
    const auto tween = firstDue(tweens, std::min(limit, frameDue));
    if (tween && (!timer || goesBefore(*tween, *timer))) {
        moveTo(tween->due);
        fire(tween);
    } else if (timer) {
        moveTo(timer->due);
        fire(*timer);
    } else if (frameDue <= limit) {
        moveTo(frameDue);
        fireFrame();
    } else {
        return false;
    }
    return true;
}

void Scheduler::moveTo(Duration moment) {
    if (moment == time)
        return;
    time = moment;
    sweep(running);
    for (const auto& tween : running)
        tween->moveTo(time);
}

void Scheduler::fire(Timer& timer) {
    if (timer.remaining != forever)
        --timer.remaining;
    // State and next due time are settled before the callback, which may look at or cancel the
    // timer.
    timer.over = timer.remaining == 0;
    timer.due = nextTick(timer.period);
    timer.callback();
}

void Scheduler::fire(const std::shared_ptr<TweenState>& tween) {
    // A tween passes through here twice: first to start and join the running ones, then at its end
    // to finish.
    if (!tween->started) {
        tween->start(time);
        tween->moveTo(time);
        running.push_back(tween);
        return;
    }
    tween->over = true;
    // The target is gone before the callback runs.
    if (tween->removesTarget)
        tween->target.remove();
    if (tween->callback)
        tween->callback();
}

void Scheduler::fireFrame() {
    // Counted up first, so that a fast timer made by a listener ticks on a later frame.
    ++nextFrame;
    callEach(frameListeners);
}

// A listener cancelled by an earlier one in the same round is skipped. The copied pointer stays
// good even if the list grows during the call.
void Scheduler::callEach(PendingList<Scheduled>& listeners) {
    sweep(listeners);
    // By index and count: a listener may add others, which wait for the next round.
    for (std::size_t index = 0, count = listeners.size(); index < count; ++index)
        if (const auto listener = listeners[index]; listener->isLive())
            listener->callback();
}

} // namespace isles
