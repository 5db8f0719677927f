#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace isles {

/// One named value of a catalogue entry, as the windowless game prints it: a number, or a code or name as text.
struct LookupField {
    std::string_view name;
    std::variant<double, std::string> value;

    friend bool operator==(const LookupField&, const LookupField&) = default;
};

using LookupFields = std::vector<LookupField>;

} // namespace isles
