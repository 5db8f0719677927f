/*
 * Forks a child that plays the shopper and reports its holdings as JSON lines over a pipe, while
 * the parent counts those lines to choose when to kill it. SIGKILL cannot be caught, so the child
 * gets no chance to finish or tidy an action. The parent then starts a fresh game on the same save
 * folder and compares what that finds with the last line the child wrote. The folder lives through
 * the whole campaign, so each shopper starts from what the last one left, and the first fault ends
 * the campaign.
 */
#include "monkey/shopping_kills.h"

#include "monkey/holdings_json.h"
#include "monkey/monkey.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace isles {
namespace {

/// A returning player, rich enough to buy on for as long as the campaign lasts, and high enough to wear what is bought.
constexpr std::array<std::pair<const char*, const char*>, 5> richPlayer{{{"oldPlayer.data", "2"},
                                                                         {"tutorial.data", "3"},
                                                                         {"money.data", "100000000"},
                                                                         {"diamond.data", "1000000"},
                                                                         {"exp.data", "100000"}}};
/// The most actions that a shopper finishes before it is killed in the next one.
constexpr int mostActions = 30;
/// How long, at most, the kill waits once the last finished action is heard of.
constexpr int mostMicroseconds = 30'000;

// One JSON text and one newline make a record. The dump escapes newlines inside strings, so the
// reader can split on the bare character. A pipe may take fewer bytes than offered, hence the
// loop.
void tell(int channel, const Json& line) {
    const std::string text = line.dump() + "\n";
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = ::write(channel, text.data() + sent, text.size() - sent);
        // With the pipe gone there is nobody to report to. _exit runs no destructors, so the
        // child's copies of the parent's objects, the scratch folder among them, are left alone.
        if (wrote <= 0)
            ::_exit(2);
        sent += static_cast<std::size_t>(wrote);
    }
}

/// The child's life: shop, and after each action say what is held, until killed.
[[noreturn]] void shop(std::uint64_t seed, const std::filesystem::path& assets, const std::filesystem::path& saves,
                       int channel) {
    try {
        Monkey shopper(seed, assets, saves, Errand::shop);
        // The holdings before any action go out first: the parent keeps this line as the baseline
        // for what the shopper changed in its life.
        tell(channel, {{"held", holdingsJson(shopper.held())}, {"trashing", shopper.trashing()}});
        while (true) {
            if (const auto fault = shopper.step()) {
                tell(channel, {{"fault", *fault}});
                ::_exit(1);
            }
            // Sent only after the step has returned, so each such line vouches for a finished
            // action.
            tell(channel, {{"held", holdingsJson(shopper.held())}, {"trashing", shopper.trashing()}});
        }
    } catch (const std::exception& error) {
        tell(channel, {{"fault", std::string("the shopper stopped: ") + error.what()}});
    }
    ::_exit(1);
}

/// The lines of a child, read as they come.
class Lines {
public:
    explicit Lines(int from) : channel(from) {}
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;
    ~Lines() { ::close(channel); }

    /// The next whole line; nothing once the child has gone and said all.
    std::optional<std::string> next() {
        // A read may bring half a line or several, so the rest stays buffered between calls. If
        // the pipe ends amid a line, as when the kill hits a write, that piece is dropped and
        // never parsed.
        while (true) {
            if (const auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t got = ::read(channel, chunk, sizeof chunk);
            if (got <= 0)
                return std::nullopt;
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    int channel;
    std::string buffer;
};

// The game is built on the folder as the kill left it and is gone again on return, before the next
// child is forked.
Holdings restartedHoldings(const std::filesystem::path& saves, const std::filesystem::path& assets) {
    MutedConsole console;
    PlaytestOptions options;
    options.host.saves = saves;
    const Playtest restarted(options, assets, console);
    return holdingsOf(restarted.progress());
}

// Compares just the tail of the slots, as many entries as there are equipment kinds. Both sides
// must hold at least that many.
bool wearsOtherwise(const Holdings& before, const Holdings& after) {
    return !std::equal(before.slots.end() - static_cast<std::ptrdiff_t>(allEquipmentKinds.size()), before.slots.end(),
                       after.slots.end() - static_cast<std::ptrdiff_t>(allEquipmentKinds.size()));
}

} // namespace

KillsOutcome killWhileShopping(std::uint64_t seed, int kills, const std::filesystem::path& assets) {
    KillsOutcome outcome;
    const ScratchFolder saves;
    for (const auto& [key, text] : richPlayer)
        std::ofstream(saves.path() / key) << text;
    SeededRandom chance(seed);
    for (int kill = 1; kill <= kills; ++kill) {
        const std::string where = "seed " + std::to_string(seed) + ", kill " + std::to_string(kill) + ": ";
        int ends[2];
        if (::pipe(ends) != 0)
            return {.fault = where + "no pipe to the shopper"};
        // Gives each kill its own shopper, repeatable from the campaign's seed: seed 2 and kill 3
        // make 2 * 1000003 + 3 = 2000009.
        const std::uint64_t shopperSeed = seed * 1'000'003 + static_cast<std::uint64_t>(kill);
        const pid_t child = ::fork();
        if (child < 0)
            return {.fault = where + "no child process"};
        // The child never leaves this branch, because shop does not return.
        if (child == 0) {
            ::close(ends[0]);
            shop(shopperSeed, assets, saves.path(), ends[1]);
        }
        ::close(ends[1]);
        // The parent's copy of the write end must be closed by now. Otherwise the pipe would stay
        // open after the child's death and reading to its end would hang.
        Lines lines(ends[0]);
        std::optional<Json> told;
        std::optional<Json> first;
        const int actions = chance.between(1, mostActions);
        for (int heard = 0; heard <= actions; ++heard) {
            const auto line = lines.next();
            if (!line)
                break;
            told = Json::parse(*line);
            if (!first)
                first = told;
        }
        ::usleep(static_cast<useconds_t>(chance.between(0, mostMicroseconds)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child may have finished more actions during the wait. Their lines are still in the
        // pipe, and the last one is what the restart must be measured against.
        while (const auto line = lines.next())
            told = Json::parse(*line);
        if (!told || !first)
            return {.fault = where + "the shopper said nothing"};
        if (told->contains("fault"))
            return {.fault = where + "the shopper " + std::to_string(shopperSeed) +
                             " broke a rule: " + (*told)["fault"].get<std::string>()};
        const Holdings held = holdingsFromJson((*told)["held"]);
        const Holdings found = restartedHoldings(saves.path(), assets);
        const Holdings born = holdingsFromJson((*first)["held"]);
        outcome.equipping += wearsOtherwise(born, found) ? 1 : 0;
        outcome.spending += born.supplies != found.supplies ? 1 : 0;
        // Equal holdings mean that the kill left no trace of an unfinished action.
        if (found == held)
            continue;
        ++outcome.cutShort;
        // The action cut short may have been in any of the shops, so any of their deals may be half done.
        const Moment shopping{
            .mayTrash = (*told)["trashing"].get<bool>(), .shopping = true, .summoning = true, .storeDelivers = true};
        if (auto fault = holdingsFault(held, found, shopping))
            return {.fault = where + "a restart after the kill finds what the shopper " + std::to_string(shopperSeed) +
                             " could not have: " + *fault};
    }
    return outcome;
}

} // namespace isles
