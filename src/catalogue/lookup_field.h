#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace isles {

/// One named value that a catalogue reports of a thing: a text, a whole number or a real one.
struct LookupField {
    std::string_view name;
    std::variant<std::string, std::int64_t, double> value;

    friend bool operator==(const LookupField&, const LookupField&) = default;
};

} // namespace isles
