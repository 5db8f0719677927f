/*
 * Builds one portrait block of the result screen and plays the experience gain on it. The
 * constructor lays the nodes from back to front, flash shows the gain and spins the circles, and
 * each showStep call plays a single ExpStep, so a caller runs several in turn for several levels.
 * The callbacks hold a pointer to the block and run on the caller's scope, so the block has to
 * stay in place until they are done. Both methods need a block that was built with a portrait.
 */
#include "battle/exp_block.h"

namespace isles {
namespace {

constexpr Colour barTrack{40, 40, 40};
// The pictures' moss green, so the bar sits in the print beside its frame.
constexpr Colour barGreen{129, 158, 88};

std::string levelLine(int level) {
    return "Lv. " + std::to_string(level);
}

} // namespace

// The layout and the curve are kept as references, so both must outlive the block.
ExpBlock::ExpBlock(Node group, const BlockLayout& place, const ExpCurve& levels, std::optional<std::string> picture,
                   int level, std::int64_t experience)
    : layout(place), curve(levels), parent(group), portrait(std::move(picture)) {
    const Size circle{layout.circleSize, layout.circleSize};
    // The glows start invisible, beneath the circles; flash raises their alpha and lets it fall
    // again.
    outerGlow = parent.addImage("images/outerMagicCircleGlow.png", circle, layout.centre).setAlpha(0);
    innerGlow = parent.addImage("images/innerMagicCircleGlow.png", circle, layout.centre).setAlpha(0);
    outerCircle = parent.addImage("images/outerMagicCircle.png", circle, layout.centre);
    innerCircle = parent.addImage("images/innerMagicCircle.png", circle, layout.centre);
    // An empty slot stops here, so levelText, barFill and expText are left without nodes.
    if (!portrait) {
        outerCircle.setAlpha(0.3);
        innerCircle.setAlpha(0.3);
        return;
    }
    parent.addImage(*portrait, {layout.portraitSize, layout.portraitSize}, layout.centre);
    levelText = parent
                    .addText(levelLine(level), layout.levelAt,
                             {.size = layout.levelFontSize, .colour = black, .font = Font::impact})
                    .setAnchor(anchor::left);
    parent.addRect(layout.bar, layout.barAt, barTrack).setAnchor(anchor::left);
    // An ally at the top level takes no step at all, so its bar shows full from the start, as the hero's does.
    const bool top = level >= curve.maxLevel;
    // The left anchor keeps the left end fixed, so a scale from 0 to 1 fills the bar rightwards.
    // Below the top level it stays empty until the first showStep.
    barFill = parent.addRect(layout.bar, layout.barAt, barGreen).setAnchor(anchor::left).setXScale(top ? 1 : 0);
    // barAt is the bar's left end but the frame is placed by its middle: a bar 100 wide at x 50
    // puts the frame's centre at 100, and its 4 extra units leave 2 on each side.
    const Point frameCentre{layout.barAt.x + layout.bar.width / 2, layout.barAt.y};
    parent.addImage(layout.barFrame, {layout.bar.width + 4, layout.bar.height + 4}, frameCentre);
    expText = parent
                  .addText(expLine(curve, level, static_cast<double>(experience)), layout.expAt,
                           {.size = layout.expFontSize, .colour = black, .font = Font::impact})
                  .setAnchor(anchor::left);
}

void ExpBlock::flash(Scope& scope, const BlockCue& cue, std::int64_t gain) const {
    const FlashMotion& motion = flashMotion;
    const Node gainText = parent
                              .addText("+" + std::to_string(gain), layout.gainAt,
                                       {.size = cue.gainFontSize, .colour = black, .font = Font::impact})
                              .setScale(motion.gainStartScale)
                              .setVisible(false);
    scope.after(cue.gainShows, [gainText] { gainText.setVisible(true); });
    // This delay and the one above both count from the call to flash, not from one another.
    scope.tween(gainText, motion.gainFade).delay(cue.gainFades).scale(motion.gainEndScale).alpha(0).thenRemove();

    scope.after(cue.flash, [this, &scope, &motion] {
        const Size small{30, 30};
        const Node flare = parent.addImage(*portrait, small, layout.centre)
                               .setScale(motion.portraitStartScale)
                               .setAlpha(motion.portraitStartAlpha);
        scope.tween(flare, motion.portraitShrink).scale(1).alpha(0).thenRemove();
        for (const Node glow : {outerGlow, innerGlow}) {
            scope.tween(glow, motion.glowRise).alpha(motion.glowAlpha);
            // Scheduled together with the rise, so glowFadesAfter has to leave the rise time to
            // finish.
            scope.tween(glow, motion.glowFade).delay(motion.glowFadesAfter).alpha(0);
        }
        for (const Node ring : {outerCircle, innerCircle})
            scope.tween(ring, motion.glowRise).alpha(1);
        // Each glow turns with its own circle, the inner pair one way and the outer pair the
        // other. The goal is relative to the present angle, so a repeated flash makes a full turn
        // again.
        for (const Node inner : {innerCircle, innerGlow})
            scope.tween(inner, motion.turn).rotation(inner.rotation() + 360);
        for (const Node outer : {outerCircle, outerGlow})
            scope.tween(outer, motion.turn).rotation(outer.rotation() - 360);
    });
}

// Text and bar are first set to the step's start, which also replaces what the step before left
// behind.
void ExpBlock::showStep(Scope& scope, const ExpStep& step) const {
    levelText.setText(levelLine(step.level));
    barFill.setXScale(startShare(curve, step));
    // The step is copied into each callback, as the caller's may be gone by then. The count is
    // measured against the level reached: a hero rising from 1 to 2 already sees the threshold of
    // level 3, 1800. tickValue works in tenths, so the count ends on the total at tick 10.
    for (int tick = 1; tick <= stepMotion.ticks; ++tick)
        scope.after(stepMotion.tick * tick,
                    [this, step, tick] { expText.setText(expLine(curve, step.levelAfter(), tickValue(step, tick))); });
    scope.tween(barFill, stepMotion.barGrowth).xScale(endShare(curve, step));
    // An ally takes no step at the top level, so the climb into it shows its level here, when that step would come.
    if (step.levelUp && step.levelAfter() >= curve.maxLevel)
        scope.after(stepMotion.nextStep, [this] { levelText.setText(levelLine(curve.maxLevel)); });
}

} // namespace isles
