#pragma once

#include "allies/ally_card.h"
#include "allies/party_passives.h"
#include "engine/scope.h"
#include "profile/progress.h"
#include "ui/page.h"
#include "ui/sound_bank.h"

#include <array>
#include <optional>

namespace isles {

/// What the ally page asks of the town's tutorial, which the world holds.
class AllyPageTutorial {
public:
    virtual ~AllyPageTutorial() = default;

    /// The finger turns to the first ally of the grid, 10 points to the left of where it was.
    virtual void pointAtFirstAlly() = 0;
    /// Hides the finger if there is one.
    virtual void hidePointer() = 0;
    /// The last talk: its first line at once, `currentPage` "tutorial" until it is over.
    virtual void startSkillsTutorial() = 0;
};

/// What the ally page is given by the game.
struct AllyPageServices {
    /// `currentPage`.
    Page& currentPage;
    const SoundBank& sounds;
    Progress& progress;
    LootPassives& loot;
    AllyPageTutorial& tutorial;
};

/// `setupPetPage`: the party of three, the grid of all fifty allies, and the card of the one selected, with the
/// icons that assign and retire. The opener has set `currentPage` to "petsMenu"; the page swallows no touches.
class AllyPage final : public Screen {
public:
    static constexpr Duration opening = 200ms;
    static constexpr Duration closing = 200ms;
    static constexpr Duration slide = 200ms;
    static constexpr double lowestOffset = -310;

    /// Built into the town's `sceneGroup`.
    AllyPage(Scope& outer, AllyPageServices services, Node sceneGroup);

    /// A collection index 4 to 53, or a party slot 1 to 3.
    int selectedIndex() const { return selected; }
    Node assignIcon() const { return assign; }
    Node retireIcon() const { return retire; }
    Node grid() const { return gridGroup; }

private:
    void bobAssignIcon();
    void addBottomIcon(Node icon, std::string caption);
    void buildGrid();
    void dragGrid(const Touch& touch);
    void addPartyIcon(int slot, bool growing);
    void addInUseMark(int index);
    void select(int index);
    void drawCard();
    void onMoveCardTouch(Node icon, const Touch& touch);
    void toggleSelection();
    void assignSelection();
    void retireSelection();
    void startThirdTutorial();
    void closePage();

    AllyPageServices services;
    AllyCollection& allies;
    Node page;
    Node assign;
    Node retire;
    Node gridGroup;
    Node glow;
    std::array<Node, partySize> partyIcons;
    std::array<Task, partySize> partyTouches;
    std::array<Node, lastCollectionIndex + 1> inUseMarks;
    std::optional<AllyCard> card;
    int selected = firstCollectionIndex;
    bool leaving = false;

    struct Drag {
        int touch = 0;
        double fingerX = 0;
        double offset = 0;
    };
    std::optional<Drag> drag;
};

} // namespace isles
