#pragma once

#include "playtest/json.h"

#include <string_view>

namespace isles {

/// What the catalogues hold for one thing: `lookup enemy 001,20`, `lookup item sword 9`.
Json lookUp(std::string_view subject, std::string_view key);

} // namespace isles
