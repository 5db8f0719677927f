#include "campaign/fight.h"

#include "ui/sound_bank.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace isles::campaign {
namespace {

constexpr const char* markerPicture = "images/hitCircle.png";
constexpr const char* freeRevival = "Recover to full health? (free this time)";
constexpr const char* bombPicture = "images/darumaBomb1.png";
constexpr const char* blastPicture = "images/darumaExplode1.png";
/// A swatted bomb shrinks to half its size as it flies off; a live one is at least this wide.
constexpr double liveBombWidth = 55;
/// Above this line a bomb is still falling in, or already swatted away.
constexpr double stageTop = 20;
/// The count drawn on a bomb sits at its centre.
constexpr double countWithin = 20;
/// A bomb showing this count or less goes off within two seconds: it is swatted even if that drops the guard.
constexpr int urgentCount = 1;
constexpr const char* potionPicture = "images/potion.png";
/// Two fingers either side of this point, relative to the attack, hold the sword's block box over it.
constexpr Point guardOffset{60, 0};
constexpr double fingerSpread = 10;
constexpr int guardFingers[] = {1, 2};
constexpr int swipeFinger = 3;
constexpr int tapFinger = 4;
/// A slash through the middle of the body; every enemy's hit box is taller than this above its feet.
constexpr double bodyHeight = 80;
constexpr double swipeHalfLength = 35;
/// The stamina a counted slash costs.
constexpr double slashCost = 10;
constexpr double sameAttackWithin = 30;
constexpr double potionPause = 3000;

std::vector<Point> allShown(const Look& look, std::string_view what) {
    std::vector<Point> found;
    for (const Json& object : look.scene["objects"])
        if ((object.value("file", "") == what) && object["alpha"].get<double>() > 0.05)
            found.push_back({object["x"].get<double>(), object["y"].get<double>()});
    return found;
}

struct Bomb {
    Point at;
    int count = 0;
};

/// Every bomb still counting down on the stage, the one nearest to going off first.
std::vector<Bomb> liveBombs(const Look& look) {
    std::vector<Bomb> found;
    const Json& objects = look.scene["objects"];
    for (const Json& object : objects)
        if (object.value("file", "") == bombPicture && object["alpha"].get<double>() > 0.05 &&
            object["w"].get<double>() >= liveBombWidth && object["y"].get<double>() > stageTop)
            found.push_back({{object["x"].get<double>(), object["y"].get<double>()}, std::numeric_limits<int>::max()});
    for (const Json& object : objects) {
        const std::string text = object.value("text", "");
        if (text.empty() || !std::ranges::all_of(text, [](char c) { return std::isdigit(c) != 0; }))
            continue;
        const Point at{object["x"].get<double>(), object["y"].get<double>()};
        for (Bomb& bomb : found)
            if (distance(bomb.at, at) < countWithin)
                bomb.count = std::stoi(text);
    }
    std::ranges::sort(found, {}, &Bomb::count);
    return found;
}

/// Each attack's marker and how far its ring has faded: the faintest lands first.
std::vector<std::pair<Point, double>> markersOf(const Look& look) {
    std::vector<std::pair<Point, double>> found;
    for (const Json& object : look.scene["objects"])
        if (object.value("file", "") == markerPicture && object["alpha"].get<double>() > 0.05)
            found.emplace_back(Point{object["x"].get<double>(), object["y"].get<double>()},
                               object["alpha"].get<double>());
    return found;
}

} // namespace

FightReport Fighter::fight(Point fightButton) {
    screen.tap(fightButton);
    const double start = screen.now();
    FightReport report;
    for (;;) {
        screen.wait(habits.glance);
        const Look look = screen.look();
        const std::string page = look.page();
        if (page == "gameOver" && takeFreeRevival(look))
            continue;
        if (page != "battle") {
            lowerGuard();
            report.end = page == "gameOver" ? FightEnd::lost : FightEnd::won;
            report.seconds = (screen.now() - start) / 1000;
            return report;
        }
        // What the player hears tells how each attack went.
        for (const Json& sound : look.scene["sounds"]) {
            const std::string name = sound;
            report.blocks += static_cast<int>(name == SoundBank::blockSound);
            report.hurts += static_cast<int>(name == SoundBank::playerHitSound);
        }
        const bool blast = !allShown(look, blastPicture).empty();
        report.bursts += static_cast<int>(blast && !bursting);
        bursting = blast;
        act(look);
    }
}

bool Fighter::takeFreeRevival(const Look& look) {
    // The first revival of a run costs nothing; later ones cost the crystals that summon allies.
    const auto yes = look.find("Yes");
    if (!look.shows(freeRevival) || !yes)
        return false;
    lowerGuard();
    screen.tap(*yes);
    // The dialog fades before the fight goes on.
    for (int glances = 0; glances < 50 && screen.scene()["page"] == "gameOver"; ++glances)
        screen.wait(habits.glance);
    return true;
}

void Fighter::act(const Look& look) {
    followAttacks(look);
    const std::vector<Bomb> bombs = liveBombs(look);
    // A bomb hurts as much as a blow lets through, and the swipe that swats it needs the guarding fingers lifted.
    if (!bombs.empty() && bombs.front().count <= urgentCount && canSwipe(look)) {
        lowerGuard();
        swipeAcross(bombs.front().at);
        return;
    }
    // The potion button takes a tap of its own, which leaves the guarding fingers where they are.
    drinkWhenLow(look);
    guardAgainstAttacks();
    if (guard)
        return;
    const std::string heroState = look.state["playerState"];
    if (heroState != "normal") {
        // Caught in a web or pushing against a sumo: every tap counts.
        screen.tap({240, 160});
        return;
    }
    fireReadySkills(look);
    if (bombs.empty())
        slash(look);
    else if (canSwipe(look))
        swipeAcross(bombs.front().at);
}

void Fighter::followAttacks(const Look& look) {
    std::vector<Attack> now;
    for (const auto& [at, ring] : markersOf(look)) {
        const auto known = std::ranges::find_if(
            attacks, [place = at](const Attack& attack) { return distance(attack.at, place) < sameAttackWithin; });
        if (known != attacks.end()) {
            now.push_back({at, ring, known->blocked});
            continue;
        }
        ++attacksSeen;
        const bool letThrough = attacksSeen % habits.attacksPerMiss == 0;
        now.push_back({at, ring, habits.blocks && !letThrough});
    }
    attacks = std::move(now);
}

void Fighter::guardAgainstAttacks() {
    // The sword meets the attack that lands first; any others on its row are met with it.
    const Attack* met = nullptr;
    for (const Attack& attack : attacks)
        if (attack.blocked && (met == nullptr || attack.ring < met->ring))
            met = &attack;
    if (met == nullptr) {
        lowerGuard();
        return;
    }
    const Point hand = met->at + guardOffset;
    if (guard && distance(*guard, hand) < 1)
        return;
    const bool raised = guard.has_value();
    for (const int finger : guardFingers) {
        const Point place{hand.x + (finger == 1 ? -fingerSpread : fingerSpread), hand.y};
        if (raised)
            screen.move(finger, place);
        else
            screen.down(finger, place);
    }
    guard = hand;
}

void Fighter::lowerGuard() {
    if (!guard)
        return;
    for (const int finger : guardFingers)
        screen.up(finger, *guard);
    guard.reset();
}

bool Fighter::canSwipe(const Look& look) const {
    return screen.now() - lastSwipe >= habits.swipeGap && look.state["currentStamina"].get<double>() > slashCost;
}

bool Fighter::slash(const Look& look) {
    if (!canSwipe(look))
        return false;
    for (const Json& enemy : look.state["enemies"])
        if (enemy["enemyState"] == "front" && enemy["enemyHP"].get<double>() > 0) {
            swipeAcross({enemy["x"].get<double>(), enemy["y"].get<double>() - bodyHeight});
            return true;
        }
    return false;
}

void Fighter::swipeAcross(Point centre) {
    // Each move is longer than the shortest slash, and the first lands on the body.
    screen.down(swipeFinger, {centre.x - swipeHalfLength, centre.y});
    screen.move(swipeFinger, {centre.x + 5, centre.y});
    screen.move(swipeFinger, {centre.x + swipeHalfLength, centre.y});
    screen.up(swipeFinger, {centre.x + swipeHalfLength, centre.y});
    lastSwipe = screen.now();
}

void Fighter::fireReadySkills(const Look& look) {
    for (const Point glow : allShown(look, "images/petIconGlow.png")) {
        screen.down(tapFinger, glow);
        screen.up(tapFinger, glow);
    }
}

void Fighter::drinkWhenLow(const Look& look) {
    const Json& state = look.state;
    const double health = state["currentHP"].get<double>() / state["playerStat"]["mHP"].get<double>();
    if (health >= habits.potionBelow || state["potion"].get<int>() <= 0 || screen.now() - lastPotion < potionPause)
        return;
    const std::optional<Point> potion = look.find(potionPicture);
    if (!potion)
        return;
    screen.down(tapFinger, *potion);
    screen.up(tapFinger, *potion);
    lastPotion = screen.now();
}

} // namespace isles::campaign
