/*
 * Plays out the end of a won fight: the panel widens, the letters of victory fly in, and the gain
 * is counted into the hero one level at a time. The constructor builds the pieces and starts the
 * hero's first step; after that heroStep schedules itself until a step brings no level-up, and
 * only then does the OK light up. The party's steps come from outside through showPartyStep and do
 * not hold the OK back. Pressing OK folds the screen away, closes it and then runs the owner's
 * callback.
 */
#include "battle/result_screen.h"

#include "battle/battle.h"
#include "catalogue/allies.h"
#include "ui/pressable_button.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size panelSize{350, 240};
// The top of the screen belongs to the HUD and the travel bar, whose consumables work above this screen; the word
// of victory stands along the panel's top, right of the hero's portrait and below the bars.
constexpr Size letterSize{24, 29};
constexpr double letterSpacing = 27;
constexpr Point lettersCentre{318, 60};

constexpr BlockLayout heroLayout{.centre = {120, 110},
                                 .circleSize = 80,
                                 .portraitSize = 60,
                                 .levelAt = {175, 84},
                                 .levelFontSize = 20,
                                 .barAt = {175, 104},
                                 .bar = {200, 10},
                                 .barFrame = "images/expBar.png",
                                 .expAt = {175, 124},
                                 .expFontSize = 16,
                                 .gainAt = {250, 124}};

// One column of the party row, placed around its centre x. The columns stand 85 apart and a bar is
// 70 wide, which leaves 15 between neighbouring bars.
constexpr BlockLayout partyLayout(double x) {
    return {.centre = {x, 212},
            .circleSize = 64,
            .portraitSize = 30,
            .levelAt = {x - 30, 174},
            .levelFontSize = 9,
            .barAt = {x - 35, 252},
            .bar = {70, 4},
            .barFrame = "images/petExpBar.png",
            .expAt = {x - 35, 263},
            .expFontSize = 8,
            .gainAt = {x + 30, 240}};
}
constexpr std::array<BlockLayout, 3> partyLayouts{partyLayout(110), partyLayout(195), partyLayout(280)};

constexpr Point damageLineAt{175, 146};
constexpr Point timeLineAt{175, 162};
// Each level-up's health line takes a row of its own at the right, beside the damage and time lines and clear of the
// EXP line above them and the party below.
constexpr Point healthLineAt{405, 140};
constexpr double healthLinePitch = 19;
// Above the party's EXP lines, so that even slot 3's longest count stays clear of it.
constexpr Point okAt{360, 236};
constexpr Size okSize{90, 23};

// Collection places start at 4 but the pictures at 001, so place 4 gives petIcon001 and place 53
// gives petIcon050.
std::string petIcon(int petIndex) {
    return fmt::format("images/petIcon{:03}.png", petIndex - 3);
}

} // namespace

// The panel goes into the group first, so that the later pieces lie on top of it. The blocks must
// be built before the flashes and heroStep, which use them, and before the first step stores new
// experience, because they start from the level and count held before the gain.
ResultScreen::ResultScreen(Scope& outer, Battle& owner, FightSummary won, Callback onClosed)
    : Screen(outer), battle(owner), fight(won), closed(std::move(onClosed)) {
    scope.after(screenMotion.victorySound, [this] { battle.services.sounds.play(SoundBank::successSound); });
    group = scope.addGroup();
    const Node panel = group.addImage("images/menuExpBig.png", panelSize, stageCentre).setXScale(1 / panelSize.width);
    scope.tween(panel, screenMotion.panelWidens).xScale(1);
    buildHero();
    buildParty();
    buildOk();
    flyLetters();

    hero->flash(scope, heroCue, fight.gain);
    for (std::size_t slot = 0; slot < party.size(); ++slot)
        if (battle.services.allies.partyMember(static_cast<int>(slot) + 1))
            party.at(slot)->flash(scope, partyCue, fight.gain);
    const Profile& profile = battle.services.profile;
    // The last argument is the final total, not the gain: it travels along in each step, so that
    // heroStep knows where the count ends.
    heroStep(expStep(heroCurve, profile.playerLevel(), profile.playerExp(), profile.playerExp() + fight.gain));
}

void ResultScreen::buildHero() {
    const Profile& profile = battle.services.profile;
    hero.emplace(group, heroLayout, heroCurve, "images/mainCharProfile" + heroKindText(profile.oldPlayer()) + ".png",
                 profile.playerLevel(), profile.playerExp());
    // The panel is pale paper, so its lines are printed in black.
    const TextStyle small{.size = 12, .colour = black, .font = Font::impact};
    group.addText(fmt::format("Damage Taken: {}", fight.damageTaken), damageLineAt, small).setAnchor(anchor::left);
    group.addText(fmt::format("Time Elapsed: {}s", fight.battleTime.count()), timeLineAt, small)
        .setAnchor(anchor::left);
}

// An empty slot still gets a block, without portrait and at level 0, so all three are filled
// afterwards. An ally's level is worked out from its stored experience, so the screen must open
// before addPetExp begins saving steps, or the count would start too high.
void ResultScreen::buildParty() {
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        const std::optional<PartyMember> member = battle.services.allies.partyMember(static_cast<int>(slot) + 1);
        if (member)
            party.at(slot).emplace(group, partyLayouts.at(slot), allyCurve, petIcon(member->petIndex),
                                   petLevel(member->petsExp), member->petsExp);
        else
            party.at(slot).emplace(group, partyLayouts.at(slot), allyCurve, std::nullopt, 0, 0);
    }
}

void ResultScreen::buildOk() {
    okButton = group.addGroup();
    okButton.addImage("images/bg-350.png", okSize, okAt).setAlpha(0.5);
    okButton.addText("OK", okAt, {.size = 21});
    // Stays dim until buttonAppears raises it to 1, after the hero's last step.
    okButton.setAlpha(0.2);
    okPress = makePressable(scope, okButton, [this] { closeForChest(); }, {.gate = enabledGate(okButton)});
}

void ResultScreen::flyLetters() {
    const LetterMotion& motion = letterMotion;
    for (std::size_t index = 0; index < victoryLetters.size(); ++index) {
        const LetterCue& cue = victoryLetters.at(index);
        // Distance from the middle letter, counted in letters: seven letters give -3 to 3, so
        // their centres run from x 237 to 399.
        const double offset = static_cast<double>(index) - static_cast<double>(victoryLetters.size() - 1) / 2;
        const Point place{lettersCentre.x + offset * letterSpacing, lettersCentre.y};
        // From below the screen, at its large size.
        const Point start{place.x, stageSize.height + motion.startScale * letterSize.height};
        const Node letter = group.addImage(cue.image, letterSize, start).setScale(motion.startScale);
        scope.tween(letter, motion.flight).delay(cue.flies).position(place).scale(1).rotation(motion.spin);
        // Flight and hop both drive y, so a hop must start after its letter has landed. The first
        // letter lands at 290ms and hops at 880ms; the last lands at 770ms and hops at 1120ms.
        scope.tween(letter, motion.hop).delay(cue.hops).y(place.y - motion.hopHeight);
        scope.tween(letter, motion.hop).delay(cue.hops + motion.hop).y(place.y);
    }
}

// Draws one step and stores the experience it reaches at once, ahead of the moving bar. A level-up
// leads to another step 1100ms later; a step without one ends the count. With two level-ups the
// steps start at 0, 1100 and 2200ms, and the OK lights up at 3200ms.
void ResultScreen::heroStep(const ExpStep& step) {
    hero->showStep(scope, step);
    battle.services.profile.setPlayerExp(step.reached(heroCurve));
    if (!step.levelUp) {
        scope.after(stepMotion.okAppears, [this] { buttonAppears(); });
        return;
    }
    const ExpStep next = expStep(heroCurve, step.levelAfter(), step.reached(heroCurve), step.total);
    scope.after(stepMotion.nextStep, [this, next] { heroStep(next); });

    // Must be read before reachLevel raises the maximum, or the line would show the new value
    // twice.
    const double before = battle.stat(StatCode::mHP);
    // Health and stamina come back to their new maxima.
    battle.services.hero.reachLevel(step.levelAfter());
    battle.updateHPBar();
    battle.updateStaminaBar();
    showHealthLine(before, battle.stat(StatCode::mHP));
}

// Slots count from 1 and the array from 0; a slot outside 1 to 3 makes at() throw.
void ResultScreen::showPartyStep(int slot, const ExpStep& step) {
    if (auto& block = party.at(static_cast<std::size_t>(slot - 1)))
        block->showStep(scope, step);
}

void ResultScreen::showHealthLine(double before, double after) {
    // The first line starts at y 140 and the second at 159. The two drops add up, taking the first
    // to 143 and then 144, still above the second row.
    double y = healthLineAt.y + healthLinePitch * static_cast<double>(healthLines++);
    const Point at{healthLineAt.x, y};
    const Node line = group.addText(fmt::format("HP: {} >>> {}", before, after), at, {.size = 13, .colour = black})
                          .setAnchor(anchor::right);
    for (const Drop& drop : healthLineDrops) {
        y += drop.distance;
        scope.tween(line, drop.length).delay(drop.after).y(y);
    }
}

void ResultScreen::buttonAppears() {
    okButton.setAlpha(1);
}

void ResultScreen::closeForChest() {
    // One answer: the OK stays deaf while the screen fades.
    okPress.cancel();
    // Makes the group narrow towards the middle of the stage.
    group.pivotOn(stageCentre);
    scope.tween(group, screenMotion.closes).xScale(0.1).alpha(0).then([this] {
        // Copied out first, so that nothing of this screen is read once close() has run.
        const Callback next = closed;
        close();
        next();
    });
}

} // namespace isles
