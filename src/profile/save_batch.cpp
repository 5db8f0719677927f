/*
 * Finds keys by a linear scan, so entries keep the order of their first setting and no key appears
 * twice.
 */
#include "profile/save_batch.h"

#include <algorithm>

namespace isles {

void SaveBatch::set(const std::string& key, std::string text) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found != entries.end())
        found->second = std::move(text);
    else
        entries.emplace_back(key, std::move(text));
}

} // namespace isles
