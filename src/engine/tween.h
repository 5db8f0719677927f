#pragma once

#include "engine/node.h"
#include "engine/task.h"
#include "engine/time.h"

#include <functional>

namespace isles {

using Callback = std::function<void()>;

/// Work that falls due at a game time. Of two that are due together, the one made first goes first.
struct Scheduled : Pending {
    Duration due{};
    std::uint64_t order = 0;
    Callback callback;
};

/// A tween falls due twice: when its delay ends, and when it arrives.
struct TweenState final : Scheduled {
    struct Track {
        Property property = Property::x;
        double to = 0;
        double from = 0;
    };

    bool isLive() const override { return !over && target; }

    void start(Duration now);
    void moveTo(Duration now) const;

    Node target;
    std::vector<Track> tracks;
    Duration length{};
    bool started = false;
    bool removesTarget = false;
};

/// Describes a linear tween that a Scope has just made: `scope.tween(card, 200ms).delay(1s).alpha(0).thenRemove()`.
/// It reads its start values when its delay ends, ends exactly on its targets, and dies with its object.
class Tween {
public:
    explicit Tween(std::shared_ptr<TweenState> made) : state(std::move(made)) {}

    Tween& to(Property property, double value);
    Tween& x(double value) { return to(Property::x, value); }
    Tween& y(double value) { return to(Property::y, value); }
    Tween& position(Point value) { return x(value.x).y(value.y); }
    Tween& xScale(double value) { return to(Property::xScale, value); }
    Tween& yScale(double value) { return to(Property::yScale, value); }
    Tween& scale(double value) { return xScale(value).yScale(value); }
    Tween& rotation(double degrees) { return to(Property::rotation, degrees); }
    Tween& alpha(double value) { return to(Property::alpha, value); }
    Tween& lineWidth(double value) { return to(Property::lineWidth, value); }

    Tween& delay(Duration wait);
    Tween& then(Callback callback);
    /// Removes the object on arrival, before any `then`.
    Tween& thenRemove();

    Task task() const { return Task(state); }

private:
    std::shared_ptr<TweenState> state;
};

} // namespace isles
