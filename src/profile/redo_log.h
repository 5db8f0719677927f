#pragma once

#include "profile/save_batch.h"

#include <optional>
#include <string>
#include <string_view>

namespace isles {

/// The file that holds a group of keys while they are being written, so that a start after a crash can finish them.
inline constexpr std::string_view redoLogName = "pending.redo";

/// Each entry as the lengths of its key and text, then both; an end mark shows that nothing was cut off.
std::string writeRedoLog(const SaveBatch& change);
/// Nothing for text that is not a whole log.
std::optional<SaveBatch> readRedoLog(std::string_view text);

} // namespace isles
