#include "profile/save_store.h"

#include "profile/redo_log.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

namespace isles {
namespace {

/// A file that is being written takes this ending until it is whole; save keys all end in ".data".
constexpr std::string_view newEnding = ".new";

std::string newName(std::string_view name) {
    return fmt::format("{}{}", name, newEnding);
}

struct NamedDefault {
    std::string_view key;
    std::string_view text;
};

constexpr std::array namedDefaults{
    NamedDefault{"money.data", "200"}, NamedDefault{"diamond.data", "55"},      NamedDefault{"bomb.data", "5"},
    NamedDefault{"potion.data", "6"},  NamedDefault{"staminaPotion.data", "6"}, NamedDefault{"petsExp4.data", "1"},
};

/// The only key whose value may be the empty text: the name, when the player empties the field. Any other empty
/// file is a default that a crash cut short.
constexpr std::string_view mayBeEmpty = "playerName.data";

const std::string* findIn(const SaveBatch& change, const std::string& key) {
    const auto found = std::ranges::find(change.changes(), key, &SaveBatch::Entry::first);
    return found == change.changes().end() ? nullptr : &found->second;
}

SaveBatch joined(SaveBatch earlier, const SaveBatch& later) {
    for (const auto& [key, text] : later.changes())
        earlier.set(key, text);
    return earlier;
}

} // namespace

SaveStore::SaveStore(Files& disk, Console& out) : console(out), files(disk) {
    finishInterruptedChange();
}

std::string_view SaveStore::defaultValue(std::string_view key) {
    if (key.starts_with("itemSlots"))
        return "empty";
    const auto named = std::ranges::find(namedDefaults, key, &NamedDefault::key);
    return named == namedDefaults.end() ? "0" : named->text;
}

std::string SaveStore::loadValue(const std::string& key) {
    if (const std::string* pending = findIn(unfinished, key))
        return *pending;
    FileRead read = files.read(key);
    if (read.status == FileStatus::ok && (!read.text.empty() || key == mayBeEmpty))
        return std::move(read.text);
    const std::string fallback(defaultValue(key));
    if (read.status == FileStatus::unreadable) {
        console.print(fmt::format("{} cannot be read; it counts as \"{}\" and is left as it is", key, fallback));
        return fallback;
    }
    // Not worth waiting for the disk: a default is a few bytes, written in one go, so all that a crash can leave of
    // it is no file or an empty one, and either is made again at the next start.
    if (!files.write(key, fallback) && !std::exchange(reportedDefaultFailure, true))
        console.print(fmt::format("The saves cannot be made (first {}); this game will not be kept", key));
    return fallback;
}

bool SaveStore::saveValue(const std::string& key, std::string_view text) {
    if (!unfinished.empty()) {
        SaveBatch change;
        change.set(key, std::string(text));
        return save(change);
    }
    if (replace(key, text) && files.syncFolder())
        return true;
    reportFailure(key, 0);
    return false;
}

bool SaveStore::save(const SaveBatch& change) {
    if (change.empty())
        return true;
    SaveBatch whole = joined(unfinished, change);
    if (!writeRedoLog(whole)) {
        reportFailure(change);
        return false;
    }
    // From here the log holds the newest texts, whatever happens to the keys themselves.
    apply(std::move(whole));
    // The keys of earlier changes that are still left were told when they first failed.
    SaveBatch failed;
    for (const auto& [key, text] : change.changes())
        if (findIn(unfinished, key) != nullptr)
            failed.set(key, text);
    if (failed.empty())
        return true;
    reportFailure(failed);
    return false;
}

void SaveStore::finishInterruptedChange() {
    for (const std::string& name : files.list())
        if (name.ends_with(newEnding))
            files.remove(name);

    const std::string logName(redoLogName);
    const FileRead read = files.read(logName);
    if (read.status == FileStatus::missing)
        return;
    if (read.status == FileStatus::unreadable) {
        console.print(fmt::format("{} cannot be read; the last change before it may be lost", logName));
        return;
    }
    const auto change = readRedoLog(read.text);
    if (!change) {
        // Cut short while it was written, before any key was touched: the keys hold the whole old state.
        files.remove(logName);
        return;
    }
    apply(*change);
    if (!unfinished.empty())
        reportFailure(unfinished);
}

bool SaveStore::replace(const std::string& key, std::string_view text) {
    const std::string written = newName(key);
    return files.write(written, text) && files.sync(written) && files.rename(written, key);
}

bool SaveStore::writeRedoLog(const SaveBatch& change) {
    return replace(std::string(redoLogName), isles::writeRedoLog(change)) && files.syncFolder();
}

void SaveStore::apply(SaveBatch logged) {
    unfinished = std::move(logged);
    // Each key on its own: one that cannot be written, such as a key whose file is a folder, holds back no other.
    SaveBatch left;
    for (const auto& [key, text] : unfinished.changes())
        if (!replace(key, text))
            left.set(key, text);
    // The log may let go of a key only once the key is on the disk.
    if (files.syncFolder() &&
        (left.empty() ? files.remove(std::string(redoLogName)) && files.syncFolder() : writeRedoLog(left)))
        unfinished = std::move(left);
}

void SaveStore::reportFailure(const SaveBatch& change) {
    reportFailure(change.changes().front().first, change.changes().size() - 1);
}

void SaveStore::reportFailure(std::string_view key, std::size_t others) {
    const std::string more = others == 0 ? "" : fmt::format(" and {} more", others);
    console.print(fmt::format("Could not save {}{}; the game goes on with the new value", key, more));
}

} // namespace isles
