#pragma once

#include "engine/console.h"
#include "engine/scope.h"
#include "ui/page.h"
#include "world/dialogue_box.h"
#include "world/tutorial_pointer.h"

namespace isles {

/// The guide's three talks: going on a quest, the ally page, and the allies' skills.
enum class Tutorial { quest = 1, allies = 2, skills = 3 };

/// What a tutorial's talk needs of the game.
struct TutorialServices {
    DialogueLines& lines;
    Page& currentPage;
    TutorialPointer& tutorialFinger;
    Console& console;
};

/// One talk of the guide: `currentPage` is "tutorial" while her box shows its lines, and every release that no
/// control has kept types the next one. After the last line the box fades out, and then the page takes the
/// tutorial's own value. Once started, a talk always runs to its end.
class TutorialTalk final : public Screen {
public:
    static constexpr Duration fadeOut = 500ms;

    TutorialTalk(Scope& outer, TutorialServices services, Tutorial tutorial);

    DialogueBox& box() { return *guide; }

private:
    void finish();

    TutorialServices services;
    Tutorial tutorial;
    Open<DialogueBox> guide;
    Task listening;
    int step = 1;
};

} // namespace isles
