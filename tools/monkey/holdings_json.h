#pragma once

#include "monkey/holdings.h"
#include "playtest/json.h"

namespace isles {

/// Holdings as one line of JSON, for a process that must tell them to another before it is killed.
Json holdingsJson(const Holdings& holdings);
Holdings holdingsFromJson(const Json& json);

} // namespace isles
