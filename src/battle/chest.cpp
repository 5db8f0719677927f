/*
 * Fades an image in, waits for a touch on it to end, then runs the callback and closes the screen
 * once the image has faded out.
 */
#include "battle/chest.h"

namespace isles {
namespace {

constexpr Size chestSize{50, 40};
constexpr Point chestAt{240, 250};
constexpr Duration fadesIn = 500ms;
constexpr Duration fadesOut = 200ms;

} // namespace

Chest::Chest(Scope& outer, Node scene, bool golden, Callback onOpened) : Screen(outer), opened(std::move(onOpened)) {
    image = scope.own(scene.addImage(golden ? "images/goldenChest.png" : "images/chest.png", chestSize, chestAt))
                .setAlpha(0);
    scope.tween(image, fadesIn).alpha(1);
    listening = scope.onTouch(image, [this](const Touch& touch) { return open(touch); });
}

bool Chest::open(const Touch& touch) {
    if (touch.phase != TouchPhase::ended)
        return false;
    // Cancelled first, so that a second release during the 200 ms fade cannot run the callback
    // again.
    listening.cancel();
    opened();
    scope.tween(image, fadesOut).alpha(0).thenRemove().then([this] { close(); });
    return true;
}

} // namespace isles
