#pragma once

#include "engine/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace isles {

/// Who wants to hear of a change, such as the town's counters. Each listens until its Task is cancelled.
class Listeners {
public:
    Task listen(std::function<void()> listener) {
        sweep(entries);
        return Task(entries.emplace_back(std::make_shared<Entry>(std::move(listener))));
    }

    void notify() const {
        // A listener may add or cancel others while it is told.
        for (const auto& entry : PendingList<Entry>(entries))
            if (entry->isLive())
                entry->listener();
    }

private:
    struct Entry final : Pending {
        explicit Entry(std::function<void()> heard) : listener(std::move(heard)) {}
        std::function<void()> listener;
    };

    PendingList<Entry> entries;
};

} // namespace isles
