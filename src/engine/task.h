#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace isles {

/// Something the engine holds in order to call back later: a timer, a tween, a listener, an open alert.
struct Pending {
    virtual ~Pending() = default;

    /// False once it has run its course or been cancelled. The engine sweeps it up later, never mid-callback.
    virtual bool isLive() const { return !over; }

    bool over = false;
};

/// A handle to a timer, tween or listener; it tests true while that is still to be called.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Pending>& work) : pending(work) {}

    explicit operator bool() const {
        const auto work = pending.lock();
        return work && work->isLive();
    }

    /// Does nothing to a task that is already over.
    void cancel() const {
        if (const auto work = pending.lock())
            work->over = true;
    }

private:
    std::weak_ptr<Pending> pending;
};

template <typename Work>
using PendingList = std::vector<std::shared_ptr<Work>>;

template <typename Work>
void sweep(PendingList<Work>& list) {
    std::erase_if(list, [](const auto& work) { return !work->isLive(); });
}

template <typename Work>
std::size_t countLive(const PendingList<Work>& list) {
    return static_cast<std::size_t>(std::ranges::count_if(list, [](const auto& work) { return work->isLive(); }));
}

} // namespace isles
