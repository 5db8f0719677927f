#pragma once

#include "engine/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace isles {

/// Who wants to hear of a change, such as the town's counters. Each listens until its Task is cancelled.
template <typename... News>
class Listeners {
public:
    using Listener = std::function<void(News...)>;

    Task listen(Listener listener) {
        sweep(entries);
        return Task(entries.emplace_back(std::make_shared<Entry>(std::move(listener))));
    }

    void notify(News... news) const {
        // A listener may add or cancel others while it is told.
        for (const auto& entry : PendingList<Entry>(entries))
            if (entry->isLive())
                entry->listener(news...);
    }

private:
    struct Entry final : Pending {
        explicit Entry(Listener heard) : listener(std::move(heard)) {}
        Listener listener;
    };

    PendingList<Entry> entries;
};

} // namespace isles
