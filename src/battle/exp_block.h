#pragma once

#include "battle/level_steps.h"
#include "battle/result_timeline.h"
#include "engine/scope.h"

#include <optional>
#include <string>

namespace isles {

/// Where one block of the result screen lies: the hero's, or a party slot's at 80 % of its size.
struct BlockLayout {
    Point centre;
    double circleSize;
    double portraitSize;
    Point levelAt;
    double levelFontSize;
    /// The bar's left end, at its middle.
    Point barAt;
    Size bar;
    const char* barFrame;
    Point expAt;
    double expFontSize;
    /// Where the gain flies, over or beside the EXP line.
    Point gainAt;
};

/// The magic circles around a portrait, with the level, the experience bar and the EXP line beside them. A block
/// without a portrait is an empty party slot: its circles show dimmed, and nothing else.
class ExpBlock {
public:
    /// `portrait` and the experience are absent for an empty slot.
    ExpBlock(Node parent, const BlockLayout& layout, const ExpCurve& curve, std::optional<std::string> portrait,
             int level, std::int64_t experience);

    /// The gain flies over the EXP line and the portrait flashes in its turning circles.
    void flash(Scope& scope, const BlockCue& cue, std::int64_t gain) const;
    /// One level step: the level line and the bar from where the step starts, then the count and the bar's growth.
    void showStep(Scope& scope, const ExpStep& step) const;

    Node levelText;
    Node expText;
    Node barFill;

private:
    const BlockLayout& layout;
    const ExpCurve& curve;
    Node parent;
    Node outerCircle;
    Node innerCircle;
    Node outerGlow;
    Node innerGlow;
    std::optional<std::string> portrait;
};

} // namespace isles
