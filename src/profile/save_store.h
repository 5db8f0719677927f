#pragma once

#include "engine/console.h"
#include "engine/files.h"
#include "profile/save_batch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace isles {

/// Every lasting value of the game, one small text file per key, with no copy kept here: the owners of the values
/// hold them. A saved value is never cut short: each write goes to a new file that takes the old one's place once it
/// is on the disk. Only the default of a missing key is written straight, and a crash can leave it empty at worst,
/// which the next read takes for missing. A write that fails is told to the caller and on the console; the caller
/// keeps its new value.
class SaveStore {
public:
    /// Finishes a group of keys that a crash interrupted, before anything is read.
    SaveStore(Files& files, Console& console);

    /// The key's text. A missing file is made with the key's default, and so is an empty one, unless the key may
    /// hold the empty text; a file that exists but cannot be read gives the default too, and is left as it is.
    std::string loadValue(const std::string& key);

    /// False when the value could not be saved.
    bool saveValue(const std::string& key, std::string_view text);
    bool saveValue(const std::string& key, std::int64_t number) { return saveValue(key, std::to_string(number)); }
    /// Saves the keys as one change. False when it could not be saved in full; it may still be completed at the
    /// next start, but never in part.
    bool save(const SaveBatch& change);

    static std::string_view defaultValue(std::string_view key);

    /// For the owners of the values, to name what they could not use.
    Console& console;

private:
    void finishInterruptedChange();
    bool replace(const std::string& key, std::string_view text);
    bool writeRedoLog(const SaveBatch& change);
    /// Writes each key of the group that the log on the disk holds, then keeps in the log, and in `unfinished`, only
    /// those that could not be written.
    void apply(SaveBatch logged);
    void reportFailure(const SaveBatch& change);
    void reportFailure(std::string_view key, std::size_t others);

    Files& files;
    /// Keys of a group that failed part-way: its redo log is still on the disk and holds their newest texts, so
    /// every later change joins them until each is written.
    SaveBatch unfinished;
    bool reportedDefaultFailure = false;
};

} // namespace isles
