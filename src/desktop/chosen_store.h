#pragma once

#include "engine/engine.h"
#include "engine/store.h"
#include "host/command_line.h"

#include <memory>

namespace isles {

/// The store the command line asks for; the sandbox lists the premium shop's packs by their names and prices.
std::unique_ptr<Store> makeStore(StoreKind kind, Engine& engine);

} // namespace isles
