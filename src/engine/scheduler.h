#pragma once

#include "engine/tween.h"

namespace isles {

/// Game time, and all that waits on it. Everything happens at its own due time, so how time is sliced changes nothing.
class Scheduler {
public:
    static constexpr int forever = -1;

    Duration now() const { return time; }

    /// Runs everything that falls due within `elapsed`.
    void advance(Duration elapsed);

    Task addTimer(Duration delay, Callback callback);
    Task addRepeatingTimer(Duration period, int count, Callback callback);
    Tween addTween(Node target, Duration length);
    Task addFrameListener(Callback callback);
    Task addDrawListener(Callback callback);

    /// Calls the draw listeners: the engine does so once it has done all the work of an advance or a touch.
    void beforeDraw();

    std::size_t timerCount() const { return countLive(timers); }
    std::size_t tweenCount() const { return countLive(tweens); }
    std::size_t listenerCount() const { return countLive(frameListeners) + countLive(drawListeners); }

private:
    struct Timer final : Scheduled {
        Duration period{};
        int remaining = 1;
    };

    template <typename Work>
    std::shared_ptr<Work> schedule(PendingList<Work>& list, Duration due, Callback callback);
    Duration nextTick(Duration period) const;
    bool runNext(Duration limit);
    void moveTo(Duration moment);
    void fire(Timer& timer);
    void fire(const std::shared_ptr<TweenState>& tween);
    void fireFrame();
    static void callEach(PendingList<Scheduled>& listeners);

    Duration time{};
    std::int64_t nextFrame = 1;
    std::uint64_t made = 0;
    PendingList<Timer> timers;
    PendingList<TweenState> tweens;
    /// In starting order, so that the later tween has the last word on a shared property.
    PendingList<TweenState> running;
    PendingList<Scheduled> frameListeners;
    PendingList<Scheduled> drawListeners;
};

} // namespace isles
