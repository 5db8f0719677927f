/*
 * Draws the three short-lived signs of a fired skill: banner, caption and timed bar. The functions
 * share no state and do not wait for one another. Each hands its node to the caller's Scope,
 * starts the animation at once and arranges the node's removal for when it ends.
 */
#include "allies/skill_show.h"

#include <fmt/format.h>
#include <string>

namespace isles {
namespace {

constexpr Size bannerSize{125, 50};
// Far enough out to hide the banner: half its width is 62.5, so its right edge lies at -7.5.
constexpr double bannerHidden = -70;
constexpr double bannerShown = 62;

constexpr Point captionAt{240, 160};
constexpr double captionRisesTo = 100;

constexpr Colour timedBarColour{130, 200, 250};
constexpr Size timedBarSize{3, 30};
constexpr double timedBarRight = 28;

} // namespace

void showSkillBanner(Scope& scope, int petsID, int slot) {
    const Node banner = scope.own(scope.stage().addImage(fmt::format("images/petSkillTrigger{:03}.png", petsID),
                                                         bannerSize, {bannerHidden, 60.0 + 50.0 * slot}));
    scope.tween(banner, 150ms).x(bannerShown);
    scope.tween(banner, 100ms).delay(700ms).x(bannerHidden).yScale(0.1).alpha(0);
    // The way out ends at 700 + 100 = 800 ms, so the removal comes just after it.
    scope.after(805ms, [banner] { banner.remove(); });
}

void showSkillCaption(Scope& scope, std::string_view caption) {
    const Node text = scope
                          .own(scope.stage().addText(std::string(caption), captionAt,
                                                     {.size = 20, .font = Font::impact, .outlined = true}))
                          .setScale(3);
    scope.tween(text, 200ms).scale(2).alpha(0.8);
    scope.tween(text, 500ms).delay(200ms).scale(1.8).alpha(0.75);
    scope.tween(text, 100ms).delay(700ms).y(captionRisesTo).scale(1).alpha(0).thenRemove();
}

void showTimedBar(Scope& scope, Point icon, Duration length) {
    const Node bar = scope.own(scope.stage().addRect(timedBarSize, {icon.x + timedBarRight, icon.y}, timedBarColour));
    scope.tween(bar, length).yScale(0.01).thenRemove();
}

} // namespace isles
