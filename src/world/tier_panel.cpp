/*
 * Shows three tiers of one dungeon as rows and passes on the tier that is pressed. Availability is
 * read once, while the rows are built, so a later change of the flags does not alter an open
 * panel. Tier presses and the return icon share one answered flag. The return icon shrinks and
 * closes the panel, whereas a picked tier just runs the callback and leaves closing to its
 * receiver.
 */
#include "world/tier_panel.h"

#include "catalogue/map_layout.h"
#include "ui/pressable_button.h"
#include "world/world_map.h"

#include <array>
#include <utility>

namespace isles {
namespace {

constexpr Size bannerSize{253, 68};
constexpr Size tierIconSize{60, 61};
constexpr Size platePictureSize{80, 10};
constexpr double bannerX = 220;
constexpr double tierIconX = 370;
constexpr double plateDrop = 28;
constexpr double lockedBannerAlpha = 0.6;

struct Row {
    Tier tier;
    const char* banner;
    double y;
};

// Rows stand 70 apart and banners are 68 high, which leaves a gap of 2.
constexpr std::array<Row, 3> rows{{
    {Tier::a, "images/banner_a.png", 100},
    {Tier::b, "images/banner_b.png", 170},
    {Tier::c, "images/banner_c.png", 240},
}};

} // namespace

TierPanel::TierPanel(Scope& outer, Node mapPage, const DungeonFlags& dungeons, int dungeon,
                     std::function<void(DungeonCode)> picked)
    : Screen(outer) {
    panel = scope.addGroup(mapPage);
    scope.swallowTouches(panel.addImage("images/menuBig.png", stageSize, stageCentre));

    const auto pick = [this, picked](DungeonCode code) {
        // exchange sets the flag and yields its old value, so the first press goes through and
        // later ones stop here, including a press on the return icon.
        if (std::exchange(answered, true))
            return;
        picked(code);
    };
    for (const Row& row : rows) {
        const DungeonCode code{dungeon, row.tier};
        const Node banner = panel.addImage(row.banner, bannerSize, {bannerX, row.y});
        const Node icon = panel.addImage("images/combatIcon.png", tierIconSize, {tierIconX, row.y});
        const Node plate =
            panel.addImage("images/UILabel.png", platePictureSize, {tierIconX, row.y + plateDrop}).setAlpha(0.7);
        const Node fight = panel.addText("Fight!", {tierIconX, row.y + plateDrop}, {.size = 10});
        // Added after the icon at the same place, so that it lies over it; it stays clear unless
        // the tier is locked.
        const Node lock = panel.addImage("images/lockIcon.png", tierIconSize, {tierIconX, row.y}).setAlpha(0);
        if (!dungeons.dungeonAvailable(code)) {
            banner.setAlpha(lockedBannerAlpha);
            for (const Node hidden : {icon, plate, fight})
                hidden.setAlpha(0);
            lock.setAlpha(1);
        }
        for (const Node button : {banner, icon}) {
            makePressable(scope, button, [pick, code] { pick(code); }, {.gate = shownGate(button), .swallows = true});
        }
    }
    panel.addText(buildingTitle(dungeon), {240, 40}, {.size = 30, .colour = black, .font = Font::impact});

    const Node back = panel.addImage("images/returnIcon.png", mapReturnIconSize, mapReturnIconCentre);
    makePressable(scope, back, [this] {
        if (std::exchange(answered, true))
            return;
        scope.tween(panel, shrinks).scale(0.1).alpha(0).then([this] { close(); });
    });

    // The pivot has to be the stage centre, or scaling from 0.1 would also make the panel drift
    // sideways as it grows.
    panel.pivotOn(stageCentre).setScale(0.1).setAlpha(0);
    scope.tween(panel, grows).scale(1).alpha(1);
}

} // namespace isles
