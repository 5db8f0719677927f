/*
 * Lays out the reward text on a group that swallows touches, and leaves by one path: OK ends its
 * own press handling, fades the group and then closes the screen.
 */
#include "world/completion_scroll.h"

#include "ui/pressable_button.h"
#include "world/retreat_confirmation.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size scrollSize{240, 160};
constexpr Point rewardLineAt{240, 165};
constexpr Point goldLineAt{240, 140};
constexpr Point okAt{240, 207};

} // namespace

CompletionScroll::CompletionScroll(Scope& outer, const SoundBank& sounds, std::int64_t battleMoney,
                                   std::optional<int> crystals)
    : Screen(outer) {
    group = scope.addGroup();
    group.addImage("images/menuBig.png", scrollSize, stageCentre);
    scope.swallowTouches(group);
    sounds.play(SoundBank::scrollSound);
    const TextStyle line{.size = 12, .colour = black};
    // Without a value the crystal line is left out and the gold line keeps its place. The test is
    // for presence, so a held 0 would still be printed.
    if (crystals)
        group.addText(fmt::format("You get {} crystals for first time clear.", *crystals), rewardLineAt, line);
    group.addText(fmt::format("You get {} gold coins", battleMoney), goldLineAt, line);
    okButton = addPanelButton(group, "OK", okAt);
    okPress = makePressable(scope, okButton,
                            [this] {
                                // Ends the press before the fade starts, so a second tap within
                                // those 300 ms cannot start another fade and close.
                                okPress.cancel();
                                scope.tween(group, fades).alpha(0).then([this] { close(); });
                            },
                            {.swallows = true});
}

} // namespace isles
