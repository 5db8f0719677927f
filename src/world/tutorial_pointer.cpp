/*
 * Builds the finger from an outer group that sets its place and an inner one that bobs, so it can
 * be moved without disturbing the bob.
 */
#include "world/tutorial_pointer.h"

namespace isles {

void TutorialPointer::make(Point centre, double rotation) {
    scope.clear();
    holder = scope.addGroup();
    const Node bobbing = holder.addGroup();
    picture = bobbing.addImage("images/finger.png", size, {});
    place(centre, rotation);
    bob(bobbing);
}

void TutorialPointer::place(Point centre, double rotation) const {
    holder.setPosition(centre);
    // Only the picture turns, so a finger pointing down still bobs vertically.
    picture.setRotation(rotation);
}

void TutorialPointer::hideAfter(Duration delay) {
    scope.after(delay, [this] { hide(); });
}

// Rises for 200 ms, sinks for 200 ms and then starts itself again.
void TutorialPointer::bob(Node bobbing) {
    scope.tween(bobbing, bobHalf).y(-bobHeight).then([this, bobbing] {
        scope.tween(bobbing, bobHalf).y(0).then([this, bobbing] { bob(bobbing); });
    });
}

} // namespace isles
