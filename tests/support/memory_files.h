#pragma once

#include "engine/console.h"
#include "engine/files.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace isles {

/// What a crash leaves of what was not yet on the disk.
struct CrashOutcome {
    /// Whether the names made, renamed or removed since the folder was last synced are kept.
    bool namesKept = true;
    enum class Content { kept, old, empty, torn };
    /// What becomes of the text of a file written since it was last synced.
    Content content = Content::kept;
};

/// Every outcome, for tests that must hold whatever the disk keeps.
inline std::vector<CrashOutcome> everyCrashOutcome() {
    std::vector<CrashOutcome> outcomes;
    for (const bool namesKept : {true, false})
        for (const auto content : {CrashOutcome::Content::kept, CrashOutcome::Content::old,
                                   CrashOutcome::Content::empty, CrashOutcome::Content::torn})
            outcomes.push_back({namesKept, content});
    return outcomes;
}

/// A folder in memory that keeps, like a disk, what is synced apart from what is merely written. It can be made to
/// crash at its Nth operation, or to fail from its Nth on, so that a test can stop the game anywhere.
class MemoryFiles final : public Files {
public:
    /// Thrown by the operation at which the game crashes.
    struct Crash {};

    FileRead read(const std::string& name) override {
        if (next(Kind::look) == Step::fail || unreadable.contains(name) || folders.contains(name))
            return {FileStatus::unreadable, {}};
        const auto found = names.find(name);
        if (found == names.end())
            return {FileStatus::missing, {}};
        return {FileStatus::ok, files.at(found->second).text};
    }

    bool write(const std::string& name, std::string_view text) override {
        const Step step = next(Kind::inFlight);
        if (folders.contains(name))
            return finish(Step::fail);
        // A write cut off by a full disk leaves a part behind.
        if (!readOnly)
            store(name, step == Step::fail ? text.substr(0, text.size() / 2) : text);
        return finish(step);
    }

    bool sync(const std::string& name) override {
        const auto found = names.find(name);
        if (next(Kind::settle) == Step::fail || found == names.end())
            return false;
        File& file = files.at(found->second);
        file.synced = file.text;
        file.dirty = false;
        return true;
    }

    bool rename(const std::string& from, const std::string& to) override {
        const Step step = next(Kind::inFlight);
        const auto found = names.find(from);
        if (step == Step::fail || found == names.end() || folders.contains(to))
            return finish(Step::fail);
        names[to] = found->second;
        names.erase(from);
        return finish(step);
    }

    bool syncFolder() override {
        if (next(Kind::settle) == Step::fail)
            return false;
        syncedNames = names;
        return true;
    }

    bool remove(const std::string& name) override {
        const Step step = next(Kind::inFlight);
        if (step == Step::fail || names.erase(name) == 0)
            return finish(Step::fail);
        return finish(step);
    }

    std::vector<std::string> list() override {
        if (next(Kind::look) == Step::fail)
            return {};
        std::vector<std::string> listed;
        for (const auto& entry : names)
            listed.push_back(entry.first);
        return listed;
    }

    /// The Nth operation from now crashes the game. A write, rename or removal in flight may still take effect, as
    /// far as a change that is not synced can; a read or a sync does not.
    void crashAt(int count) { crashPoint = done + count; }
    /// The Nth operation from now and every later one fail.
    void failFrom(int count) { failPoint = done + count; }
    /// Reading still works; nothing else does.
    void makeReadOnly() { readOnly = true; }
    int operations() const { return done; }

    /// The folder as the game finds it when it starts again after the crash.
    MemoryFiles restarted(CrashOutcome outcome) const {
        MemoryFiles after;
        after.unreadable = unreadable;
        after.folders = folders;
        const auto& kept = outcome.namesKept ? names : syncedNames;
        for (const auto& [name, id] : kept) {
            const File& file = files.at(id);
            after.put(name, file.dirty ? survivor(file, outcome.content) : file.text);
        }
        return after;
    }
    /// The folder as the game finds it when it starts again on a healthy disk, with nothing lost.
    MemoryFiles healed() const { return restarted({}); }

    /// A file that lies on the disk already.
    void put(const std::string& name, std::string_view text) {
        store(name, text);
        File& file = files.at(names.at(name));
        file.synced = file.text;
        file.dirty = false;
        syncedNames = names;
    }
    void makeUnreadable(const std::string& name) { unreadable.insert(name); }
    /// A folder in the place of a file: it cannot be read, written or replaced, and the listing leaves it out.
    void putFolder(const std::string& name) { folders.insert(name); }
    std::optional<std::string> text(const std::string& name) const {
        const auto found = names.find(name);
        if (found == names.end())
            return std::nullopt;
        return files.at(found->second).text;
    }
    std::size_t fileCount() const { return names.size(); }

private:
    struct File {
        std::string text;
        std::string synced;
        bool dirty = false;
    };

    static std::string survivor(const File& file, CrashOutcome::Content content) {
        switch (content) {
        case CrashOutcome::Content::kept:
            return file.text;
        case CrashOutcome::Content::old:
            return file.synced;
        case CrashOutcome::Content::empty:
            return {};
        case CrashOutcome::Content::torn:
            return file.text.substr(0, file.text.size() / 2);
        }
        return {};
    }

    /// A look changes nothing; a settling waits for the disk and has not happened if the game crashes during it; a
    /// change in flight may still take effect, though not on the disk, when the game crashes during it.
    enum class Kind { look, settle, inFlight };
    enum class Step { go, fail, crash };

    /// Counts the operation, and throws at the crash unless the operation is in flight.
    Step next(Kind kind) {
        ++done;
        if (done == crashPoint) {
            crashing = true;
            if (kind != Kind::inFlight)
                throw Crash{};
            return Step::crash;
        }
        const bool failing = (failPoint > 0 && done >= failPoint) || (readOnly && kind != Kind::look);
        return failing ? Step::fail : Step::go;
    }

    /// Ends an operation that was in flight: the crash comes once it has done its part.
    bool finish(Step step) const {
        if (crashing)
            throw Crash{};
        return step == Step::go;
    }

    void store(const std::string& name, std::string_view text) {
        auto found = names.find(name);
        if (found == names.end())
            found = names.emplace(name, nextId++).first;
        File& file = files[found->second];
        file.text = std::string(text);
        file.dirty = true;
    }

    std::map<std::string, int> names;
    std::map<std::string, int> syncedNames;
    std::map<int, File> files;
    std::set<std::string> unreadable;
    std::set<std::string> folders;
    int nextId = 0;
    int done = 0;
    int crashPoint = 0;
    int failPoint = 0;
    bool crashing = false;
    bool readOnly = false;
};

/// Keeps every line the game prints.
struct RecordingConsole final : Console {
    void print(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

} // namespace isles
