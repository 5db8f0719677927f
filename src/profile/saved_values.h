#pragma once

#include "profile/save_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace isles {

/// Larger counts come only from a damaged or edited file, and sums of them could overflow.
inline constexpr std::int64_t largestSavedNumber = 999'999'999'999'999;

/// Plain decimal digits, 0 to `largest`.
std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t largest = largestSavedNumber);

/// Names a saved text that cannot be used, and the default that stands for it.
void reportBadValue(Console& console, std::string_view key, std::string_view text, std::string_view expected);

/// The value saved under `key`, made from its text by `parse`. Text that `parse` refuses counts as the key's
/// default and is named on the console; its file is left alone until play changes the value.
template <typename Parse>
auto loadChecked(SaveStore& store, const std::string& key, Parse parse, std::string_view expected) {
    const std::string text = store.loadValue(key);
    if (auto value = parse(text))
        return *value;
    reportBadValue(store.console, key, text, expected);
    return *parse(SaveStore::defaultValue(key));
}

std::int64_t loadWholeNumber(SaveStore& store, const std::string& key, std::int64_t largest = largestSavedNumber);
/// A flag counts as set when its number is not 0.
bool loadFlag(SaveStore& store, const std::string& key);

} // namespace isles
