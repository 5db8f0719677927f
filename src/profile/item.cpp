/*
 * Prices items and checks picture keys. calculateItemValue takes its fields from Item::stats(), so
 * bonuses beyond the counted ones add nothing, and each field is rounded down before it joins the
 * sum.
 */
#include "profile/item.h"

#include <algorithm>
#include <cmath>

namespace isles {
namespace {

/// What one field adds to the price.
double fieldValue(const StatField& field) {
    const std::string_view code = statCodeText(field.code);
    // The resistances come first, so "cre" counts here and not as a critical stat.
    if (field.code == StatCode::mHP || field.code == StatCode::mSt || code.substr(1, 2) == "re")
        return std::floor(field.value / 5);
    // The second test catches codes such as "HPR", whose values are fractions: 0.1 adds 1, while
    // .01 gives 0.1 and adds 0.
    if (code.substr(0, 2) == "cr" || code[2] == 'R')
        return std::floor(field.value * 10);
    if (field.code == StatCode::def)
        return std::floor(field.value * 4);
    return std::floor(field.value);
}

bool isRow(std::string_view digits) {
    return !digits.empty() && digits.size() <= 3 && digits.front() != '0' &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::vector<StatField> Item::stats() const {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and let every field count.
    const auto counted = std::min(qualities.size(), static_cast<std::size_t>(std::max(attributes, 0)));
    return {qualities.begin(), qualities.begin() + static_cast<std::ptrdiff_t>(counted)};
}

bool isItemImageKey(std::string_view text) {
    for (const EquipmentKind kind : allEquipmentKinds) {
        std::string family(equipmentKindText(kind));
        family.front() = static_cast<char>(family.front() - 'a' + 'A');
        if (!text.starts_with(family))
            continue;
        // "Helm12UncommonRare" leaves "12UncommonRare" here and "12" once the rank is off;
        // "Helm012" fails because a row has no leading zero.
        std::string_view rest = text.substr(family.size());
        for (const std::string_view rank : {"UncommonRare", "Uncommon"})
            if (rest.ends_with(rank)) {
                rest.remove_suffix(rank.size());
                break;
            }
        return isRow(rest);
    }
    return false;
}

int calculateItemValue(const Item& item) {
    double price = 0;
    for (const StatField& field : item.stats())
        price += fieldValue(field);
    return static_cast<int>(price);
}

} // namespace isles
