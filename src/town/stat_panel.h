#pragma once

#include "engine/node.h"
#include "profile/hero.h"
#include "profile/profile.h"

#include <array>
#include <optional>

namespace isles {

/// The nine stats that a preview compares, in the order of `formatStatText`'s differences.
inline constexpr std::array comparedStats{StatCode::mHP, StatCode::mSt,      StatCode::atr,
                                          StatCode::dmg, StatCode::def,      StatCode::HPR,
                                          StatCode::StR, StatCode::crChance, StatCode::crd};

/// New value minus old, per compared stat; a line whose difference is absent keeps its text and colour.
using StatDifferences = std::array<std::optional<double>, comparedStats.size()>;

/// The differences between two stat tables.
StatDifferences statDifferences(const PlayerStat& before, const PlayerStat& after);

/// `statTexts`: the parts of the stat panel.
struct StatTexts {
    Node name;
    Node level;
    Node expBarEmpty;
    Node expBar;
    Node exp;
    Node HP;
    Node stamina;
    Node damage;
    Node def;
    Node HPR;
    Node StR;
    Node crChance;
    Node crd;
};

/// `statPanel`: the hero's name, level, experience and eight stat lines, plain or as a preview of a change.
class StatPanel {
public:
    static constexpr Colour gain{0, 180, 20};
    static constexpr Colour loss{180, 0, 20};

    /// Built into `parent` with its top left corner at `origin`, its stat lines still empty.
    StatPanel(Node parent, Point origin, const Profile& profile, const Hero& hero);

    /// `formatStatText` with differences: each given line shows its preview.
    void formatStatText(const StatDifferences& differences);
    /// `formatStatText("confirmed")`: every line plain and black.
    void confirmed();

    Node statPanel;
    StatTexts statTexts;

private:
    /// The experience beside the level, and the green bar's share of it.
    void layOut();

    const Profile& profile;
    const Hero& hero;
};

} // namespace isles
