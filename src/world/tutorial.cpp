/*
 * Plays one talk of the guide from a small record of line keys, finger place and closing page. The
 * constructor shows the first line and listens for releases; each one advances `step`, and the one
 * after the last line calls finish. That places the finger, if the talk has one, fades the box and
 * only then hands the page over and closes.
 */
#include "world/tutorial.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace isles {
namespace {

struct PointerPlace {
    Point centre;
    double rotation = 0;
};

struct TalkShape {
    // Views the constant arrays below, which live as long as the program, so a shape can be copied
    // into a closure freely.
    std::span<const std::string_view> lines;
    /// Where the finger is made once the talk is over, pointing at what the player is to press next.
    std::optional<PointerPlace> pointer;
    Page endsIn = Page::free;
};

constexpr std::array<std::string_view, 3> questLines{"tutorial1,1", "tutorial1,2", "tutorial1,3"};
constexpr std::array<std::string_view, 3> alliesLines{"tutorial2,1", "tutorial2,2", "tutorial2,3"};
constexpr std::array<std::string_view, 5> skillsLines{"tutorial3,1", "tutorial3,2", "tutorial3,3", "tutorial3,4",
                                                      "tutorial3,5"};

/// Above the Quest icon, pointing down at it; below the Allies Stat icon, pointing up.
constexpr PointerPlace aboveQuest{{450, 185}, 180};
constexpr PointerPlace belowAllies{{110, 130}, 0};

TalkShape shapeOf(Tutorial tutorial) {
    switch (tutorial) {
    case Tutorial::quest:
        return {questLines, aboveQuest, Page::tutorial1};
    case Tutorial::allies:
        return {alliesLines, belowAllies, Page::tutorial2};
    case Tutorial::skills:
        break;
    }
    return {skillsLines, std::nullopt, Page::free};
}

} // namespace

TutorialTalk::TutorialTalk(Scope& outer, TutorialServices given, Tutorial which)
    : Screen(outer), services(given), tutorial(which) {
    guide = scope.open<DialogueBox>(services.lines, DialogueModule::tutorialDialogues);
    services.currentPage = Page::tutorial;
    const TalkShape shape = shapeOf(tutorial);
    guide->changeLine(shape.lines.front());
    listening = scope.onTouch([this, shape](const Touch& touch) {
        if (touch.phase != TouchPhase::ended)
            return false;
        ++step;
        // `step` is the number of the line on show, counted from 1. With three lines, the first
        // two releases show lines[1] and lines[2], and the third makes `step` 4 and ends the talk.
        if (static_cast<std::size_t>(step) <= shape.lines.size())
            guide->changeLine(shape.lines[static_cast<std::size_t>(step) - 1]);
        else
            finish();
        return false;
    });
}

void TutorialTalk::finish() {
    const TalkShape shape = shapeOf(tutorial);
    if (shape.pointer) {
        services.tutorialFinger.make(shape.pointer->centre, shape.pointer->rotation);
        services.console.print("first battle tutorial");
    }
    // Without this, a release during the 500 ms fade would call finish again.
    listening.cancel();
    scope.tween(guide->group(), fadeOut).alpha(0).then([this, endsIn = shape.endsIn] {
        // The page stays "tutorial" until the box has faded, so controls that wait for another
        // page remain shut until then.
        services.currentPage = endsIn;
        close();
    });
}

} // namespace isles
