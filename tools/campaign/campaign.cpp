/*
 * Plays the game from its intro onwards by looking at the screen and tapping it. After reaching
 * the town, it takes the easiest open tier not yet cleared, walks through its run, opens the tiers
 * that follow from a victory, and comes back to the town for the next. It stops when no tier is
 * left, at the limit of runs, or after too many defeats in a row. The polling loops take one
 * action per look, so the order of their tests decides what is answered first. Fighter and errands
 * work on the same screen, and the figures are gathered along the way.
 */
#include "campaign/campaign.h"

#include "catalogue/dungeon_table.h"
#include "catalogue/map_layout.h"

#include <fmt/format.h>

#include <stdexcept>

namespace isles::campaign {
namespace {

constexpr Point stageMiddle{240, 160};
constexpr Point questIcon{455, 280};
constexpr Point alliesIcon{100, 40};
constexpr Point leaveDefeat{170, 210};
constexpr Point takeLoot{340, 220};
constexpr Point leaveLoot{140, 220};
constexpr std::array<double, 3> tierRows{100, 170, 240};
constexpr double tierButtonX = 370;
// The pause between two looks, and also the unit in which idle time is counted.
constexpr double glance = 200;
/// The longest a run may go without a change the bot can act on.
constexpr double stuckAfter = 120000;

// Dungeons count from 1 and tiers from 0, three tiers to a dungeon: dungeon 2 with tier value 1
// gets (2 - 1) * 3 + 1 = 4. `codeOf` must stay its exact inverse, since `nextTier` turns indices
// back into codes.
std::size_t indexOf(DungeonCode code) {
    return (static_cast<std::size_t>(code.number) - 1) * 3 + static_cast<std::size_t>(code.tier);
}

DungeonCode codeOf(std::size_t index) {
    return {static_cast<int>(index / 3) + 1, static_cast<Tier>(index % 3)};
}

/// How hard a tier is: its chests and its enemies stand five dungeons further on for each tier.
int hardness(DungeonCode code) {
    return code.number + 5 * static_cast<int>(code.tier);
}

std::string enemyKeys(const Json& state) {
    std::string keys;
    for (const Json& enemy : state["enemies"])
        keys += (keys.empty() ? "" : "+") + enemy["key"].get<std::string>();
    return keys;
}

} // namespace

// The fighter and the errands are built on the member `screen`, which therefore has to be declared
// before them. The habits are read from `options`, because `given` has been moved from by then.
Campaign::Campaign(Playtest& game, CampaignOptions given)
    : screen(game), options(std::move(given)), fighter(screen, options.habits), errands(screen) {
    // The one tier open at the start; the others open through victories in `play`.
    open[indexOf({1, Tier::a})] = true;
}

Figures Campaign::play() {
    playTheIntro();
    reachTheTown();
    int runs = 0;
    int defeatsInARow = 0;
    while (const auto code = nextTier()) {
        // The count goes up before the test, so a limit of 720 allows 720 runs, and the 721st ends
        // the loop before it enters the figures.
        if (++runs > options.runLimit)
            break;
        // `reachTheTown` may also return on the page "tutorial1", where the errands are left out.
        if (screen.scene()["page"] == "free")
            errands.run();
        IslandFigures& island = figures.islands.at(static_cast<std::size_t>(islandOf(code->number)) - 1);
        ++island.runs;
        if (playTier(*code) == RunEnd::cleared) {
            ++island.tiersCleared;
            defeatsInARow = 0;
            cleared[indexOf(*code)] = true;
            // A victory opens the next tier of the same dungeon and the first tier of the next
            // one. The test below drops what does not exist: a fourth tier, or a dungeon past the
            // last.
            for (const DungeonCode opened :
                 {DungeonCode{code->number, static_cast<Tier>(static_cast<int>(code->tier) + 1)},
                  DungeonCode{code->number + 1, Tier::a}})
                if (opened.number <= dungeonCount && static_cast<int>(opened.tier) <= 2)
                    open[indexOf(opened)] = true;
            note(*code, "cleared");
        } else {
            ++island.defeats;
            note(*code, "defeated");
            // A defeat changes neither `open` nor `cleared`, so `nextTier` picks the same tier
            // again, and the defeats in a row are all on one tier.
            if (++defeatsInARow >= options.defeatsInARow) {
                figures.stuckAt = code->text();
                break;
            }
        }
        reachTheTown();
    }
    figures.gameSeconds = screen.now() / 1000;
    return figures;
}

void Campaign::note(DungeonCode code, const std::string& what) {
    if (options.log) {
        const Json state = screen.state();
        options.log(fmt::format("{:>4} {:<9} level {:>2}  dmg {:>5} mHP {:>6} def {:>4}  gold {:>7}  t {:.0f}s",
                                code.text(), what, state["playerLevel"].get<int>(),
                                state["playerStat"]["dmg"].get<double>(), state["playerStat"]["mHP"].get<double>(),
                                state["playerStat"]["def"].get<double>(), state["money"].get<long>(),
                                screen.now() / 1000));
    }
}

std::optional<DungeonCode> Campaign::nextTier() const {
    std::optional<DungeonCode> easiest;
    for (std::size_t index = 0; index < open.size(); ++index) {
        const DungeonCode code = codeOf(index);
        // The strict comparison gives a tie to the lower index. Dungeon 1 with tier value 1 has
        // hardness 6, so it comes after dungeons 2 to 5 on their first tier, if those are open,
        // but before dungeon 6 on its first.
        if (open[index] && !cleared[index] && (!easiest || hardness(code) < hardness(*easiest)))
            easiest = code;
    }
    return easiest;
}

void Campaign::playTheIntro() {
    screen.wait(1600);
    screen.tap(stageMiddle);
    // The guide's five lines, the choice of heroine, her name and the farewell.
    screen.wait(18300);
    screen.tap({120, 160});
    screen.wait(2600);
    screen.tap({400, 280});
    screen.wait(12600);
    screen.type("Bot");
    screen.tap({400, 280});
    screen.wait(4000);
}

// Looks up to 600 times (120000 / 200) before it throws. Alerts and OK buttons are tested before
// the pages, so they are dealt with first whatever page lies under them.
void Campaign::reachTheTown() {
    // The guide's talks are read to their end, a tap a line; each points at what to press next.
    for (int glances = 0; glances * glance < stuckAfter; ++glances) {
        const Look look = screen.look();
        const std::string page = look.page();
        if (look.alert()) {
            screen.answer(1);
        } else if (const auto ok = look.find("OK")) {
            screen.tap(*ok);
        } else if (page == "tutorial") {
            screen.tap({20, 20});
        } else if (page == "tutorial2") {
            learnTheAllies();
        } else if (page == "tutorial1" || (page == "free" && look.shows("Quest") && !look.shows("Retreat"))) {
            // "Quest" alone does not make the town here: on the page "free" there must be no
            // "Retreat" beside it.
            return;
        }
        screen.wait(glance);
    }
    throw std::runtime_error("the town never came: " + screen.look().describe());
}

// `assignParty` expects the ally page to be open already, and goes back to the town by itself.
void Campaign::learnTheAllies() {
    screen.tap(alliesIcon);
    screen.wait(1000);
    errands.assignParty();
}

Campaign::RunEnd Campaign::playTier(DungeonCode code) {
    openTier(code);
    return walkTheRun(code);
}

// Must start where "Quest" can come into view, since it waits for that or the page "tutorial1"
// before its first tap. The taps that follow go to fixed points after fixed waits, and only the
// check at the end tells whether they landed.
void Campaign::openTier(DungeonCode code) {
    const int island = islandOf(code.number);
    for (;;) {
        const Look look = screen.look();
        if (look.page() == "tutorial1" || look.shows("Quest")) {
            break;
        }
        screen.wait(glance);
    }
    screen.tap(questIcon);
    screen.wait(1700);
    // For island 1 no tab is pressed: the code relies on the map showing that island when it
    // opens.
    if (island != 1) {
        screen.tap(mapTabCentre(island));
        screen.wait(4000);
    }
    screen.tap(dungeonFacts(code)->building);
    screen.wait(600);
    screen.tap({tierButtonX, tierRows.at(static_cast<std::size_t>(code.tier))});
    screen.wait(3500);
    // Without this check a tap gone astray could play another tier and have its result entered
    // under this code.
    if (screen.state()["currentDungeon"] != code.text())
        throw std::runtime_error("the map did not open " + code.text() + ": " + screen.look().describe());
}

// Handles whatever the run shows next until the town is back. A defeat is remembered, not returned
// at once, because the way back to the town still has to be tapped through.
Campaign::RunEnd Campaign::walkTheRun(DungeonCode code) {
    IslandFigures& island = figures.islands.at(static_cast<std::size_t>(islandOf(code.number)) - 1);
    bool defeated = false;
    double idle = 0;
    for (;;) {
        const Look look = screen.look();
        const std::string page = look.page();
        bool acted = true;
        if (look.alert()) {
            screen.answer(1);
        } else if (page == "gameOver") {
            if (const auto leave = look.find("Leave")) {
                screen.tap(*leave);
                defeated = true;
            } else {
                // The page is up but its button is not there yet; the wait counts as idle.
                acted = false;
            }
        } else if (const auto button = look.find("images/fightButton.png")) {
            // Read before the fight, from the music of the same look that showed the button.
            const bool boss = look.scene["music"] == "sounds/bossbattle1.ogg";
            const std::string enemies = enemyKeys(look.state);
            const FightReport report = fighter.fight(*button);
            defeated = defeated || report.end == FightEnd::lost;
            if (options.log)
                options.log(fmt::format("     {} {} {} in {:.1f}s, {} blocked, {} hurt, {} bombs burst",
                                        boss ? "boss" : "fight", enemies, report.end == FightEnd::won ? "won" : "lost",
                                        report.seconds, report.blocks, report.hurts, report.bursts));
            // Boss fights stay out of the list, so its times are those of ordinary fights.
            if (!boss)
                island.fightSeconds.push_back(report.seconds);
        } else if (const auto ok = page == "free" ? look.find("OK") : std::nullopt) {
            screen.tap(*ok);
        } else if (const auto chest = look.find("images/chest.png") ? look.find("images/chest.png")
                                                                    : look.find("images/goldenChest.png")) {
            screen.tap(*chest);
        } else if (look.shows("Take")) {
            screen.tap(errands.roomInTheBag(look) ? takeLoot : leaveLoot);
        } else if (look.shows("images/frontArrow.png")) {
            // Better gear goes on before the arrow is followed, so the next fight already has it.
            errands.equipOnTheRoad(look);
            screen.tap({240, 190});
        } else if (look.shows("Quest") && !look.shows("Retreat")) {
            return defeated ? RunEnd::defeated : RunEnd::cleared;
        } else {
            acted = false;
        }
        // Any action sets the idle time back to zero. With 200 added per idle look, the 601st in a
        // row passes 120000 and throws, so a screen that offers nothing to do cannot hold the run
        // forever.
        idle = acted ? 0 : idle + glance;
        if (idle > stuckAfter)
            throw std::runtime_error("the run of " + code.text() + " stands still on " + look.describe());
        screen.wait(glance);
    }
}

} // namespace isles::campaign
