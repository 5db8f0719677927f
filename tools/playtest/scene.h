#pragma once

#include "engine/dialogs.h"
#include "engine/stage.h"

#include "playtest/json.h"

namespace isles {

/// Each visible image, text and shape, back to front, with its bounds on the stage.
Json sceneObjects(const Stage& stage);

Json alertOf(const Dialogs& dialogs);

} // namespace isles
