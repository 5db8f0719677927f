/*
 * Draws the hero's figures as text lines plus an experience bar, reading the profile and the hero
 * through references and keeping no copy of the numbers. The constructor places the nodes, and the
 * stat lines stay blank until `confirmed` or `formatStatText` fills them. `statDifferences` yields
 * the input of a preview, which appends signed changes to the current values, and `confirmed`
 * returns to plain text. Both end in `layOut`, which refreshes the experience part.
 */
#include "town/stat_panel.h"

#include "engine/time.h"
#include "ui/number_text.h"

#include <algorithm>

#include <cmath>

namespace isles {
namespace {

constexpr double bigLine = 12;
constexpr double smallLine = 8;
constexpr double expLine = 7;
constexpr Size expBarSize{70, 10};
constexpr Colour expBarGrey{128, 128, 128};
// The pictures' moss green, on which the black experience line still reads.
constexpr Colour expBarGreen{129, 158, 88};
constexpr double expBarGap = 10;
/// Keeps a sliver of green at no experience.
constexpr double expBarSliver = 0.01;
constexpr double bigStep = 16;
constexpr double smallStep = 11;
constexpr Point levelAt{0, 18};
// With the steps above, the big lines stand at y 40, 56, 72 and 88 and the small ones at 110, 121,
// 132 and 143.
constexpr double firstBigLine = 40;
constexpr double firstSmallLine = 110;

Node addLine(Node panel, Point at, double size) {
    return panel.addText("", at, {.size = size, .colour = black}).setAnchor(anchor::topLeft);
}

// Rounding up keeps a remainder visible: 0.2 HP reads as 1, and 0 appears only when nothing is
// left.
std::string ceilText(double value) {
    return numberText(std::ceil(value));
}

/// What a preview adds to its line: " (+3)", " (-3)", " (+0%)".
std::string differenceText(double difference, const char* unit = "") {
    // Only the plus is added here, since `numberText` already writes the minus of a negative
    // number.
    return " (" + std::string(difference >= 0 ? "+" : "") + numberText(difference) + unit + ")";
}

/// Green for a gain, red for a loss; no change keeps the line's colour.
void colourByDifference(Node line, double difference) {
    if (difference > 0)
        line.setColour(StatPanel::gain);
    else if (difference < 0)
        line.setColour(StatPanel::loss);
}

} // namespace

StatDifferences statDifferences(const PlayerStat& before, const PlayerStat& after) {
    StatDifferences differences;
    // Fills every entry, even with 0, so a preview made from this result rewrites all its lines
    // and an unchanged one reads "(+0)". To leave a line alone, a caller has to pass an empty
    // entry.
    for (std::size_t i = 0; i < comparedStats.size(); ++i)
        differences[i] = after[comparedStats[i]] - before[comparedStats[i]];
    return differences;
}

// Keeps references to `owner` and `vitals`, so both must outlive the panel.
StatPanel::StatPanel(Node parent, Point origin, const Profile& owner, const Hero& vitals)
    : profile(owner), hero(vitals) {
    statPanel = parent.addGroup().setPosition(origin);
    statTexts.name = addLine(statPanel, {}, bigLine).setText(profile.playerName());
    statTexts.level = addLine(statPanel, levelAt, bigLine).setText("Lv: " + std::to_string(profile.playerLevel()));
    statTexts.expBarEmpty = statPanel.addRect(expBarSize, {}, expBarGrey).setAnchor(anchor::left);
    statTexts.expBar = statPanel.addRect(expBarSize, {}, expBarGreen).setAnchor(anchor::left);
    statTexts.exp = statPanel.addText("", {}, {.size = expLine, .colour = black}).setMaxWidth(expBarSize.width);

    // Pointers let the loop assign the members themselves; the order here is the order on screen
    // from top to bottom.
    Node* big[] = {&statTexts.HP, &statTexts.stamina, &statTexts.damage, &statTexts.def};
    for (std::size_t i = 0; i < std::size(big); ++i)
        *big[i] = addLine(statPanel, {0, firstBigLine + bigStep * static_cast<double>(i)}, bigLine);
    Node* small[] = {&statTexts.HPR, &statTexts.StR, &statTexts.crChance, &statTexts.crd};
    for (std::size_t i = 0; i < std::size(small); ++i)
        *small[i] = addLine(statPanel, {0, firstSmallLine + smallStep * static_cast<double>(i)}, smallLine);
    // Has to come after the level's text is set, because the bar's place is measured from that
    // text.
    layOut();
}

void StatPanel::confirmed() {
    const PlayerStat& stat = hero.playerStat;
    statTexts.HP.setText("HP: " + ceilText(hero.currentHP) + "/" + numberText(stat[StatCode::mHP]));
    statTexts.stamina.setText("Stamina: " + ceilText(hero.currentStamina) + "/" + numberText(stat[StatCode::mSt]));
    statTexts.damage.setText("Damage: " + ceilText(stat[StatCode::dmg]));
    statTexts.def.setText("Defence: " + ceilText(stat[StatCode::def]));
    statTexts.HPR.setText("HP recover: " + numberText(stat[StatCode::HPR]));
    // `StR` is held per frame, so it is multiplied by the frame rate to read per second. The
    // preview scales both its base and its difference in the same way.
    statTexts.StR.setText("Stamina recover: " + numberText(framesPerSecond * stat[StatCode::StR]) + "/s");
    statTexts.crChance.setText("Critical chance: " + numberText(stat[StatCode::crChance]) + "%");
    statTexts.crd.setText("Critical damage: X" + numberText(stat[StatCode::crd]));
    // Takes back the green and red of an earlier preview, which setting the text alone would leave
    // in place.
    for (const Node line : {statTexts.HP, statTexts.stamina, statTexts.damage, statTexts.def, statTexts.HPR,
                            statTexts.StR, statTexts.crChance, statTexts.crd})
        line.setColour(black);
    layOut();
}

void StatPanel::formatStatText(const StatDifferences& differences) {
    const PlayerStat& stat = hero.playerStat;
    const auto preview = [&](Node line, StatCode code, std::string base, double factor = 1, const char* unit = "") {
        // The position in `comparedStats` is also the position in `differences`. A code missing
        // from that list would give an index equal to the array's size, and `at` would throw.
        const auto found = std::ranges::find(comparedStats, code) - comparedStats.begin();
        const auto& difference = differences.at(static_cast<std::size_t>(found));
        if (!difference)
            return;
        // `factor` scales only the printed difference, while the colour goes by the raw one; a
        // positive factor leaves the sign the same.
        line.setText(std::move(base) + differenceText(factor * *difference, unit));
        colourByDifference(line, *difference);
    };
    preview(statTexts.HP, StatCode::mHP, "HP: " + ceilText(hero.currentHP) + "/" + numberText(stat[StatCode::mHP]));
    preview(statTexts.stamina, StatCode::mSt,
            "Stamina: " + ceilText(hero.currentStamina) + "/" + numberText(stat[StatCode::mSt]));
    // Damage and defence are not rounded up here as they are in `confirmed`: 12.4 with a gain of 1
    // reads "12.4 (+1)" in the preview, but a plain 12.4 reads 13.
    preview(statTexts.damage, StatCode::dmg, "Damage: " + numberText(stat[StatCode::dmg]));
    preview(statTexts.def, StatCode::def, "Defence: " + numberText(stat[StatCode::def]));
    preview(statTexts.HPR, StatCode::HPR, "HP recover: " + numberText(stat[StatCode::HPR]));
    preview(statTexts.StR, StatCode::StR,
            "Stamina recover: " + numberText(framesPerSecond * stat[StatCode::StR]) + "/s", framesPerSecond);
    preview(statTexts.crChance, StatCode::crChance, "Critical chance: " + numberText(stat[StatCode::crChance]) + "%", 1,
            "%");
    preview(statTexts.crd, StatCode::crd, "Critical damage: X" + numberText(stat[StatCode::crd]));
    layOut();
}

void StatPanel::layOut() {
    // The bar begins a fixed gap after the level's text, so a wider level number pushes it to the
    // right instead of running into it.
    const double barLeft = levelAt.x + statTexts.level.size().width + expBarGap;
    const double barMiddle = levelAt.y + statTexts.level.size().height / 2;
    statTexts.expBarEmpty.setPosition({barLeft, barMiddle});
    statTexts.expBar.setPosition({barLeft, barMiddle});
    statTexts.exp.setPosition({barLeft + expBarSize.width / 2, barMiddle});

    const auto next = nextRequiredExp(profile.playerLevel());
    if (!next) {
        // The last level has no threshold to measure against.
        statTexts.exp.setText("EXP: MAX");
        statTexts.expBar.setXScale(1);
        return;
    }
    const auto playerExp = static_cast<double>(profile.playerExp());
    statTexts.exp.setText("EXP: " + ceilText(playerExp) + "/" + std::to_string(*next));
    // Dividing as doubles keeps the fraction: 50 of 200 gives 0.25, plus the sliver 0.26, and no
    // experience gives 0.01.
    statTexts.expBar.setXScale(playerExp / static_cast<double>(*next) + expBarSliver);
}

} // namespace isles
