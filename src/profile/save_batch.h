#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace isles {

/// Keys that change together, such as the fourteen of an item swap or a payment with its goods: after a restart
/// either every one of them holds its new text or none does.
class SaveBatch {
public:
    using Entry = std::pair<std::string, std::string>;

    /// A later text for the same key replaces the earlier one, in its first place.
    void set(const std::string& key, std::string text);
    void set(const std::string& key, std::int64_t number) { set(key, std::to_string(number)); }

    bool empty() const { return entries.empty(); }
    const std::vector<Entry>& changes() const { return entries; }

private:
    std::vector<Entry> entries;
};

} // namespace isles
