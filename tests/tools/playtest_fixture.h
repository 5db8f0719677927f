#pragma once

#include "playtest/playtest.h"

#include "disk/temporary_folder.h"
#include "support/quiet_console.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace isles {

/// The windowless game over a save folder of its own, worked by the driver's commands.
struct PlaytestFixture : testing::Test {
    /// Starts the game afresh over what the folder holds now.
    void start(PlaytestOptions options = {}) {
        game.reset();
        options.host.saves = saves.path();
        game.emplace(options, SIXISLES_ASSET_FOLDER, console);
    }
    void play(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands)
            ASSERT_EQ(game->run(command), Json::object()) << command;
    }

    Json scene() { return game->run("scene"); }
    Json state() { return game->run("state"); }
    static bool shows(const Json& object, std::string_view what) {
        return object.value("file", "") == what || object.value("text", "") == what;
    }
    /// How many objects on the screen show this picture or this text.
    static std::size_t count(const Json& shown, std::string_view what) {
        return static_cast<std::size_t>(
            std::ranges::count_if(shown["objects"], [&](const Json& object) { return shows(object, what); }));
    }
    std::size_t count(std::string_view what) { return count(scene(), what); }
    /// The texts in sight that hold `part`.
    static std::vector<std::string> textsWith(const Json& shown, std::string_view part) {
        std::vector<std::string> found;
        for (const Json& object : shown["objects"])
            if (const std::string text = object.value("text", ""); text.find(part) != std::string::npos)
                found.push_back(text);
        return found;
    }
    /// Taps the front-most picture or text of that name; false when none is in sight.
    bool tapOn(const Json& shown, std::string_view what) {
        const auto& objects = shown["objects"];
        const auto found =
            std::find_if(objects.rbegin(), objects.rend(), [&](const Json& o) { return shows(o, what); });
        if (found == objects.rend())
            return false;
        return game->run("tap " + std::to_string((*found)["x"].get<double>()) + " " +
                         std::to_string((*found)["y"].get<double>())) == Json::object();
    }

    /// One object in sight: its text or picture, and its bounds on the stage.
    struct Shown {
        std::string what;
        double left, top, right, bottom;
        bool overlaps(const Shown& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };
    /// The objects in sight that `which` picks, back to front.
    static std::vector<Shown> shownWhere(const Json& shown, const std::function<bool(const Json&)>& which) {
        std::vector<Shown> found;
        for (const Json& object : shown["objects"])
            if (which(object)) {
                const double x = object["x"], y = object["y"], w = object["w"], h = object["h"];
                found.push_back(
                    {object.value("text", object.value("file", "")), x - w / 2, y - h / 2, x + w / 2, y + h / 2});
            }
        return found;
    }

    void put(const std::string& key, std::string_view text) { std::ofstream(saves.path() / key) << text; }
    /// A hero in arms that fell anything, with the allies 1 to 3 in the party and "60c" open, whose first fight
    /// lifts a hero of 199 experience by two levels.
    void prepareTheLastTier() {
        put("exp.data", "199");
        wear("sword", "Sword9", "dmg +999 dmg +999 dmg +999");
        wear("armor", "Armor1", "def +999 def +999 def +999");
        put("dungeonAvailable51a.data", "1");
        put("dungeonAvailable60a.data", "1");
        put("dungeonAvailable60c.data", "1");
        for (const int slot : {1, 2, 3})
            put("petsMap" + std::to_string(slot) + ".data", std::to_string(slot + 3));
    }
    /// From the title over the sixth island's map into the first fight of "60c", whose two enemies a bomb brings
    /// down, until the result screen has opened. Gives the screen as the fight began.
    Json bombTheLastTiersFirstFight() {
        play({"tap 240 160", "wait 500", "tap 455 280", "wait 3700", "tap 385 20", "wait 5000", "tap 420 278",
              "wait 1000", "tap 370 240", "wait 3500", "tap 240 190", "wait 3200", "tap 240 160", "wait 300"});
        const Json fighting = scene();
        EXPECT_TRUE(tapOn(fighting, "images/bomb.png"));
        // The bomb lands at 1900 ms, the result screen opens 1400 ms after the deaths.
        play({"wait 3600"});
        return fighting;
    }
    /// Saves an item of a made-up name, worn in `slot`.
    void wear(const std::string& slot, std::string_view picture, std::string_view stats) {
        put("itemSlots" + slot + ".data", picture);
        put("itemNames" + slot + ".data", "Test Piece");
        put("itemQualities" + slot + ".data", stats);
        put("itemRanks" + slot + ".data", "Common");
        put("itemTypes" + slot + ".data", slot);
        put("itemAttributes" + slot + ".data", "3");
        put("itemLevels" + slot + ".data", "5");
    }

    std::string saved(const std::string& key) {
        std::ifstream file(saves.path() / key);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder saves;
    QuietConsole console;
    std::optional<Playtest> game;
};

} // namespace isles
