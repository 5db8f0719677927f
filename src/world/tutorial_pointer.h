#pragma once

#include "engine/scope.h"

namespace isles {

/// `tutorialFinger`: the one bobbing finger on the stage that the first two tutorials make and the Quest icon, the
/// map and the ally page move on or hide. It outlives the town it points into: a tier pick hides it only once the
/// run has begun.
class TutorialPointer {
public:
    static constexpr Size size{50, 64};
    static constexpr double bobHeight = 5;
    static constexpr Duration bobHalf = 200ms;

    explicit TutorialPointer(Scope& game) : scope(&game) {}

    /// A new finger on top of the stage, in place of any earlier one.
    void make(Point centre, double rotation);
    void place(Point centre, double rotation) const;
    void moveToX(double x) const { holder.setX(x); }
    void hide() const { holder.setVisible(false); }
    void hideAfter(Duration delay);

    /// Tests false while there is none.
    Node finger() const { return picture; }
    bool isShown() const { return holder.isVisible(); }
    Point position() const { return holder.position(); }

private:
    void bob(Node bobbing);

    Scope scope;
    /// Holds the finger's place and turn, while the group between bobs up and down.
    Node holder;
    Node picture;
};

} // namespace isles
