#include "monkey/monkey.h"

#include "town/inventory_layout.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace isles {
namespace {

constexpr double stageWidth = 480;
constexpr double stageHeight = 320;
/// Longer than any of the allies' timed boosts, so that after it every stat is back to base, level and items.
constexpr double longestBoost = 180'000;
/// With no alert, a screen whose pictures and texts stay the same this long is tried out, one tap on each thing in it.
constexpr double stuckAfter = 60'000;
/// The grid of taps that tries out the parts of the stage where nothing is drawn.
constexpr int probeColumns = 8;
constexpr int probeRows = 5;
/// The alert by which the test store asks whether to buy, and how long after it, or the shop, a pack may come.
constexpr const char* storeTitle = "Test store";
constexpr double deliveryLasts = 25'000;
/// A run's loot card, gold and first clear may come this long after the dungeon has gone.
constexpr double runsEndLasts = 15'000;
/// The commands kept for a report.
constexpr std::size_t remembered = 60;
/// One action in this many compares the saves, read by a second game, with the running one.
constexpr int restartOdds = 300;

/// The town's Player Stat, Blacksmith and Sorceress' Hut, where an errand of shopping goes.
constexpr std::array<std::pair<double, double>, 3> shopDoors{{{30, 40}, {40, 160}, {400, 150}}};

/// One touch of an object in this many goes to one that looks like a control.
constexpr int controlOdds = 4;

/// On the inventory page, one action in this many carries an item to a frame of the hero or of the bag; a shopper
/// does it more often.
constexpr int itemMoveOdds = 10;
constexpr int shoppersItemMoveOdds = 3;

/// The fingers other than the driver's `tap`.
constexpr int firstFinger = 1;
constexpr int lastFinger = 4;

const std::array typedTexts{"Ann",
                            "",
                            " ",
                            "Zoë",
                            "日本語の名前です",
                            "An extremely long name for a hero",
                            "a\tb",
                            "😀😀😀😀😀😀",
                            "..",
                            "/etc/passwd",
                            "%s%n",
                            "' OR 1=1 --",
                            "ÅÄÖåäöÅÄÖåäöÅÄÖ"};

/// Icons, buttons and arrows are what a player reaches for on a crowded page.
bool looksTouchable(std::string_view file) {
    return std::ranges::any_of(std::array{"Icon", "Button", "Arrow"},
                               [&](std::string_view word) { return file.find(word) != std::string_view::npos; });
}

/// The hero's stats take in the worn items only as the town opens, once the title has gone.
bool titleShown(const Json& shown) {
    return std::ranges::any_of(shown["objects"],
                               [](const Json& object) { return object.value("file", "") == "images/logo.png"; });
}

/// The store delivers only what was bought from the packs of the premium shop, and what it had not delivered before
/// the shop opened; the packs' question and a tap on its button may both fall within one action.
bool storeMayDeliver(const Json& shown) {
    return (shown["alert"].is_object() && shown["alert"]["title"] == storeTitle) ||
           std::ranges::any_of(shown["objects"],
                               [](const Json& object) { return object.value("file", "").starts_with("images/iap"); });
}

std::string number(double value) {
    return std::to_string(static_cast<int>(value));
}

/// The page and every picture and text shown, without their places, which animations move on their own.
std::string lookOf(const Json& shown) {
    std::set<std::string> seen;
    for (const Json& object : shown["objects"])
        seen.insert(object.value("file", "") + "|" + object.value("text", ""));
    std::string look = shown["page"].get<std::string>();
    for (const std::string& entry : seen)
        look += "\n" + entry;
    return look;
}

} // namespace

Monkey::Monkey(std::uint64_t seedNumber, const std::filesystem::path& assetFolder, Errand errandKind)
    : seed(seedNumber), assets(assetFolder), errand(errandKind), ownFolder(std::in_place), saves(ownFolder->path()),
      chance(seedNumber * 7919 + 17) {
    if (seed % 2 == 1)
        for (const auto& [key, text] : {std::pair{"oldPlayer.data", "2"}, {"tutorial.data", "3"}})
            std::ofstream(saves / key) << text;
    start();
}

Monkey::Monkey(std::uint64_t seedNumber, const std::filesystem::path& assetFolder, const std::filesystem::path& folder,
               Errand errandKind)
    : seed(seedNumber), assets(assetFolder), errand(errandKind), saves(folder), chance(seedNumber * 7919 + 17) {
    start();
}

void Monkey::start() {
    PlaytestOptions options;
    options.host.saves = saves;
    options.host.store = StoreKind::sandbox;
    options.seed = seed;
    game.emplace(options, assets, console);
    shown = game->run("scene");
    holdings = holdingsOf(game->progress());
    lastLook = lookOf(shown);
}

std::optional<std::string> Monkey::play(std::int64_t touches) {
    while (touchCount < touches)
        if (auto fault = step())
            return fault;
    return std::nullopt;
}

Json Monkey::summary() {
    const Json scene = game->run("scene");
    return {{"time", scene["time"]},       {"page", scene["page"]},
            {"state", game->run("state")}, {"objects", scene["objects"].size()},
            {"touches", touchCount},       {"stepsByPage", stepsByPage}};
}

std::optional<std::string> Monkey::step() {
    ++steps;
    wasTrashing = trashing();
    pageBefore = shown["page"].get<std::string>();
    timeBefore = shown["time"].get<double>();
    act();
    if (commandFault)
        return report(*commandFault);
    if (auto fault = check())
        return report(*fault);
    return std::nullopt;
}

bool Monkey::trashing() const {
    return std::ranges::any_of(shown["objects"],
                               [](const Json& object) { return object.value("text", "") == "to discard"; });
}

void Monkey::act() {
    if (!probes.empty() && shown["alert"].is_null()) {
        const auto [x, y] = probes.back();
        probes.pop_back();
        command("tap " + number(x) + " " + number(y));
        return wait(300, 600);
    }
    if (errand == Errand::shop && shown["page"] == "free" && shown["alert"].is_null())
        return goShopping();
    if (!shown["alert"].is_null() && chance.between(1, 10) <= 7) {
        command("answer " + std::to_string(chance.between(1, static_cast<int>(shown["alert"]["buttons"].size()))));
        return wait(0, 400);
    }
    if (!shown["textField"].is_null() && chance.between(1, 10) <= 4)
        return typeSomething();
    if (shown["page"] == "inventory" &&
        chance.between(1, errand == Errand::shop ? shoppersItemMoveOdds : itemMoveOdds) == 1) {
        moveAnItem();
        return wait(16, 600);
    }
    const int roll = chance.between(1, 100);
    if (roll <= 55)
        touchSomewhere();
    else if (roll <= 61) {
        const auto [x, y] = target();
        for (int tap = 0; tap < 2; ++tap) {
            command("tap " + number(x) + " " + number(y));
            wait(30, 150);
        }
    } else if (roll <= 78)
        drag(chance.between(firstFinger, lastFinger), chance.between(1, 8) == 1);
    else if (roll <= 83)
        drag(chance.between(firstFinger, lastFinger), true);
    else if (roll <= 89)
        holdTwoFingers();
    if (chance.between(1, 12) == 1)
        wait(1000, chance.between(1, 6) == 1 ? 20'000 : 4000);
    else
        wait(16, 600);
}

void Monkey::goShopping() {
    const auto& [x, y] =
        shopDoors.at(static_cast<std::size_t>(chance.between(0, static_cast<int>(shopDoors.size()) - 1)));
    command("tap " + number(x) + " " + number(y));
    wait(300, 1800);
}

std::pair<double, double> Monkey::target() {
    std::vector<const Json*> small;
    std::vector<const Json*> controls;
    for (const Json& object : shown["objects"])
        if (object["w"].get<double>() * object["h"].get<double>() < stageWidth * stageHeight / 3 &&
            object["alpha"].get<double>() > 0.5) {
            small.push_back(&object);
            if (looksTouchable(object.value("file", "")))
                controls.push_back(&object);
        }
    if (small.empty() || chance.between(1, 5) == 1)
        return {chance.between(0, static_cast<int>(stageWidth)), chance.between(0, static_cast<int>(stageHeight))};
    const auto& among = !controls.empty() && chance.between(1, controlOdds) == 1 ? controls : small;
    const Json& object = *among[static_cast<std::size_t>(chance.between(0, static_cast<int>(among.size()) - 1))];
    const double width = object["w"].get<double>() * 0.8;
    const double height = object["h"].get<double>() * 0.8;
    return {object["x"].get<double>() + width * (chance.between(0, 100) - 50) / 100,
            object["y"].get<double>() + height * (chance.between(0, 100) - 50) / 100};
}

void Monkey::moveAnItem() {
    std::vector<const Json*> items;
    for (const Json& object : shown["objects"])
        if (object.value("file", "").starts_with("images/item"))
            items.push_back(&object);
    if (items.empty())
        return touchSomewhere();
    const Json& item = *items[static_cast<std::size_t>(chance.between(0, static_cast<int>(items.size()) - 1))];
    const Point to =
        chance.between(1, 2) == 1
            ? equipmentFrames
                  .at(static_cast<std::size_t>(chance.between(0, static_cast<int>(equipmentFrames.size()) - 1)))
                  .centre
            : bagSlotCentre(chance.between(1, bagSlotCount));
    const int finger = chance.between(firstFinger, lastFinger);
    const double fromX = item["x"].get<double>();
    const double fromY = item["y"].get<double>();
    command("down " + std::to_string(finger) + " " + number(fromX) + " " + number(fromY));
    constexpr int moves = 3;
    for (int move = 1; move <= moves; ++move) {
        wait(8, 40);
        command("move " + std::to_string(finger) + " " + number(fromX + (to.x - fromX) * move / moves) + " " +
                number(fromY + (to.y - fromY) * move / moves));
    }
    command((chance.between(1, 10) == 1 ? "cancel " : "up ") + std::to_string(finger) + " " + number(to.x) + " " +
            number(to.y));
}

void Monkey::touchSomewhere() {
    const auto [x, y] = target();
    const int finger = chance.between(firstFinger, lastFinger);
    const std::string at = " " + number(x) + " " + number(y);
    command("down " + std::to_string(finger) + at);
    if (chance.between(1, 4) == 1)
        wait(100, 1500);
    command("up " + std::to_string(finger) + at);
}

void Monkey::drag(int finger, bool cancelled) {
    auto [x, y] = target();
    command("down " + std::to_string(finger) + " " + number(x) + " " + number(y));
    const int moves = chance.between(1, 8);
    const double dx = chance.between(-60, 60);
    const double dy = chance.between(-60, 60);
    for (int move = 0; move < moves; ++move) {
        x = std::clamp(x + dx, -20.0, stageWidth + 20);
        y = std::clamp(y + dy, -20.0, stageHeight + 20);
        wait(8, 40);
        command("move " + std::to_string(finger) + " " + number(x) + " " + number(y));
    }
    command((cancelled ? "cancel " : "up ") + std::to_string(finger) + " " + number(x) + " " + number(y));
}

void Monkey::holdTwoFingers() {
    const auto [x, y] = target();
    const std::string first = " 1 " + number(x) + " " + number(y);
    const std::string second = " 2 " + number(std::clamp(x + 40, 0.0, stageWidth)) + " " + number(y);
    command("down" + first);
    command("down" + second);
    const int spells = chance.between(1, 4);
    for (int spell = 0; spell < spells; ++spell) {
        wait(50, 900);
        if (chance.between(1, 3) == 1)
            drag(3, false);
    }
    command(std::string(chance.between(1, 6) == 1 ? "cancel" : "up") + second);
    if (chance.between(1, 3) == 1)
        wait(16, 300);
    command("up" + first);
}

void Monkey::typeSomething() {
    command(std::string("type ") +
            typedTexts[static_cast<std::size_t>(chance.between(0, static_cast<int>(typedTexts.size()) - 1))]);
    wait(16, 300);
}

void Monkey::wait(int low, int high) {
    command("wait " + std::to_string(chance.between(low, high)));
}

void Monkey::remember(std::string line) {
    recent.push_back(std::move(line));
    if (recent.size() > remembered)
        recent.pop_front();
}

void Monkey::command(const std::string& line) {
    if (line.starts_with("down") || line.starts_with("tap"))
        ++touchCount;
    remember(line);
    const Json answer = game->run(line);
    if (answer.contains("error") && !commandFault)
        commandFault = "the driver refused \"" + line + "\": " + answer["error"].get<std::string>();
}

std::optional<std::string> Monkey::check() {
    shown = game->run("scene");
    ++stepsByPage[shown["alert"].is_null() ? shown["page"].get<std::string>() : "alert"];
    // Where each action left the player, between the commands of the report.
    remember("# " + shown["page"].get<std::string>() +
             (shown["alert"].is_null() ? "" : ", alert " + shown["alert"]["title"].dump()));
    const double now = shown["time"].get<double>();
    if (storeMayDeliver(shown))
        lastStoreSeen = now;
    const bool inDungeon = game->run("state")["currentDungeon"] != "0";
    if (inDungeon)
        lastFight = now;
    // Counted from the action's start, since a long wait may hold the whole of a run's end or a delivery.
    const bool runRecent = timeBefore - lastFight <= runsEndLasts;
    const Holdings nowHeld = holdingsOf(game->progress());
    const auto onPage = [&](std::string_view page) { return pageBefore == page || shown["page"] == page; };
    const Moment moment{.inRun = runRecent,
                        .backInTown = runRecent && !inDungeon,
                        .mayTrash = wasTrashing || trashing(),
                        .shopping = onPage("buy") || onPage("blacksmith") || onPage("sorceress"),
                        .summoning = onPage("summon"),
                        .storeDelivers = timeBefore - lastStoreSeen <= deliveryLasts};
    if (auto fault = holdingsFault(holdings, nowHeld, moment))
        return fault;
    holdings = nowHeld;
    if (game->progress().hero.currentHP < 0 || game->progress().hero.currentStamina < 0)
        return "the hero's health or stamina fell below zero";
    if (!titleShown(shown))
        if (auto fault = statFault(game->progress(), now - lastFight < longestBoost))
            return fault;
    if (auto fault = wayOnFault(shown))
        return fault;
    if (chance.between(1, restartOdds) == 1)
        return restartFault();
    return std::nullopt;
}

std::optional<std::string> Monkey::wayOnFault(const Json& scene) {
    const double now = scene["time"].get<double>();
    std::string look = lookOf(scene);
    if (look != lastLook || !scene["alert"].is_null()) {
        lastLook = std::move(look);
        lookSince = now;
        probing = false;
        probes.clear();
        return std::nullopt;
    }
    if (now - lookSince < stuckAfter)
        return std::nullopt;
    if (!probing) {
        // Long enough the same: tap every object, front to back, and every part of the stage.
        probing = true;
        for (int row = 0; row < probeRows; ++row)
            for (int column = 0; column < probeColumns; ++column)
                probes.emplace_back((column + 0.5) * stageWidth / probeColumns, (row + 0.5) * stageHeight / probeRows);
        for (const Json& object : scene["objects"])
            probes.emplace_back(object["x"].get<double>(), object["y"].get<double>());
        return std::nullopt;
    }
    if (!probes.empty())
        return std::nullopt;
    return "no way on: the page \"" + scene["page"].get<std::string>() + "\" has shown the same " +
           std::to_string(scene["objects"].size()) + " objects for " + number((now - lookSince) / 1000) +
           " seconds of play, and a tap on each of them and on every part of the stage changed nothing";
}

std::optional<std::string> Monkey::restartFault() {
    ScratchFolder copy;
    std::filesystem::copy(saves, copy.path(), std::filesystem::copy_options::recursive);
    PlaytestOptions options;
    options.host.saves = copy.path();
    options.seed = seed;
    const Playtest restarted(options, assets, console);
    if (auto fault = difference(holdings, holdingsOf(restarted.progress())))
        return "memory differs from a restart: " + *fault;
    return std::nullopt;
}

std::string Monkey::report(const std::string& fault) const {
    std::string text = "seed " + std::to_string(seed) + ", step " + std::to_string(steps) + ", touch " +
                       std::to_string(touchCount) + ", on the page " + shown["page"].dump() + ": " + fault +
                       "\nThe last commands, oldest first:";
    for (const std::string& line : recent)
        text += "\n  " + line;
    return text;
}

} // namespace isles
