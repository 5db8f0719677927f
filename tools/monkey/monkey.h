#pragma once

#include "monkey/holdings.h"
#include "monkey/scratch_folder.h"
#include "playtest/playtest.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace isles {

/// Keeps the game's own console lines to itself.
class MutedConsole final : public Console {
public:
    void print(std::string_view /*line*/) override {}
};

/// Where the player goes: anywhere, or only into the town's shops and its inventory page.
enum class Errand { roam, shop };

/// A player who touches at random, mostly where the scene has something to touch, and checks after every action
/// that the game still holds together. The same seed gives the same game.
class Monkey {
public:
    /// An even seed starts from an empty save folder, an odd one as a player who has finished the tutorial.
    Monkey(std::uint64_t seed, const std::filesystem::path& assetFolder, Errand errand = Errand::roam);
    /// Plays on the saves that `folder` holds already.
    Monkey(std::uint64_t seed, const std::filesystem::path& assetFolder, const std::filesystem::path& folder,
           Errand errand);

    /// Plays until `touches` fingers have gone down or a rule is broken, and says how, with the seed, the step and the
    /// last commands, which `playtest` replays.
    std::optional<std::string> play(std::int64_t touches);

    std::int64_t touchesMade() const { return touchCount; }
    /// A command of the driver, to look closer at where a rule broke.
    Json run(std::string_view line) { return game->run(line); }
    /// The page and time of the scene, and the holdings: equal for equal seeds and touches.
    Json summary();

    /// One action of the player, followed by the checks; a broken rule is said with the seed and the last commands.
    std::optional<std::string> step();
    const Holdings& held() const { return holdings; }
    /// Whether the page that throws items away is open.
    bool trashing() const;

private:
    void start();
    void act();
    void goShopping();
    /// Carries an item on the inventory page to one of the hero's frames or to a bag slot.
    void moveAnItem();
    void touchSomewhere();
    void drag(int finger, bool cancelled);
    void holdTwoFingers();
    void typeSomething();
    void wait(int low, int high);
    void remember(std::string line);
    /// Runs a command of the driver, and remembers it for the report.
    void command(const std::string& line);
    std::optional<std::string> check();
    std::optional<std::string> wayOnFault(const Json& shown);
    std::optional<std::string> restartFault();
    std::string report(const std::string& fault) const;
    /// A point inside something visible, or anywhere on the stage.
    std::pair<double, double> target();

    std::uint64_t seed;
    std::filesystem::path assets;
    Errand errand;
    std::optional<ScratchFolder> ownFolder;
    std::filesystem::path saves;
    MutedConsole console;
    SeededRandom chance;
    std::optional<Playtest> game;
    Json shown;
    Holdings holdings;
    std::int64_t touchCount = 0;
    std::int64_t steps = 0;
    std::deque<std::string> recent;
    /// How often each page, or an alert, was on after an action: where the player has been.
    std::map<std::string, std::int64_t> stepsByPage;
    std::string lastLook;
    double lookSince = 0;
    double lastFight = -1e9;
    std::optional<std::string> commandFault;
    bool wasTrashing = false;
    std::string pageBefore;
    double timeBefore = 0;
    double lastStoreSeen = -1e9;
    /// Where to tap, last first, to find a way on from a screen that has stayed the same.
    std::vector<std::pair<double, double>> probes;
    bool probing = false;
};

} // namespace isles
