/*
 * Runs the page on which allies are moved into and out of the party: a grid that can be dragged
 * sideways, a row of party slots and a card. One number, `selected`, names either a slot or a
 * collection index, and drawCard derives the card, the glow and the opacity of the assign and
 * retire icons from it. That opacity then decides whether the two icons react, so drawCard has to
 * follow each change of party or selection. Once `leaving` is set the handlers ignore touches, and
 * the screen closes when its tween ends.
 */
#include "allies/ally_page.h"

#include "ui/pressable_button.h"

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size iconSize{45, 47};
constexpr Size labelSize{50, 12};
constexpr double labelDrop = 24;
constexpr Point backCentre{35, 280};
constexpr Point retireCentre{150, 280};
constexpr Point assignCentre{205, 280};
constexpr double pressedScale = 0.9;
constexpr double bobHeight = 5;
constexpr Duration bobHalf = 200ms;

constexpr int gridRows = 4;
constexpr double cellSpacing = 40;
constexpr Point firstCell{40, 92};
constexpr Size cellSize{50, 50};
constexpr Size glowSize{65, 65};
// Cells of 50 points are drawn 30 wide, which leaves 10 between neighbours at a spacing of 40.
constexpr double gridScale = 0.6;
constexpr Size dragAreaSize{550, 320};
constexpr double dragAreaAlpha = 0.01;
constexpr Colour inUseYellow{255, 230, 60};
constexpr Colour inUseShadow{40, 30, 20};

constexpr std::array<Point, partySize> partyCentres{{{35, 34}, {90, 34}, {145, 34}}};
constexpr double partyIconGrowth = 2;
constexpr double closedXScale = 0.1;

Point cellCentre(int index) {
    // Allies run down a column of four, then on to the next column.
    const int n = index - firstCollectionIndex;
    // With the first index at 4, index 9 gives n = 5, so column 1 and row 1, centred on (80, 132).
    const int column = n / gridRows;
    const int row = n % gridRows;
    return {firstCell.x + cellSpacing * column, firstCell.y + cellSpacing * row};
}

std::string petIconFile(int id) {
    return fmt::format("images/petIcon{:03}.png", id);
}

// Slots and collection indices share one number range, slots first. There is no lower bound here,
// so 0 would count as a slot.
bool isSlot(int index) {
    return index <= partySize;
}

} // namespace

AllyPage::AllyPage(Scope& outer, AllyPageServices given, Node sceneGroup)
    : Screen(outer), services(given), allies(given.progress.allies) {
    Profile& profile = services.progress.profile;
    // Read once before the stage is moved on below, because both the pointer and the bobbing icon
    // depend on it.
    const bool pointing = profile.tutorialStage() == TutorialStage::secondTutorial;
    if (pointing)
        services.tutorial.pointAtFirstAlly();

    page = scope.addGroup(sceneGroup);
    page.addImage("images/menuBig.png", stageSize, stageCentre);
    services.sounds.play(SoundBank::scrollSound);

    // The grid goes in before the mask, so that the mask covers whatever a drag moves out of the
    // window.
    buildGrid();
    page.addImage("images/menuBigMask.png", stageSize, stageCentre);

    // Over the mask, which hides all but the grid's window; every touch still reaches them through the grid's drag
    // area.
    retire = page.addImage("images/moveCardIcon.png", iconSize, retireCentre);
    addBottomIcon(retire, "retire");
    assign = page.addImage("images/useCardIcon.png", iconSize, assignCentre);
    addBottomIcon(assign, "assign");
    if (pointing) {
        bobAssignIcon();
        // From now on a lift on an enabled bottom icon starts the last talk, see onMoveCardTouch.
        profile.setTutorialStage(TutorialStage::allyTutorial);
    }

    const Node back = page.addImage("images/returnIcon.png", iconSize, backCentre);
    page.addImage("images/UILabel.png", labelSize, {backCentre.x, backCentre.y + labelDrop}).setAlpha(0.7);
    page.addText("back", {backCentre.x, backCentre.y + labelDrop}, {.size = 10});
    makePressable(scope, back,
                  [this] {
                      services.tutorial.hidePointer();
                      // The page counts as free from the press on, while the closing tween is
                      // still running.
                      services.currentPage = Page::free;
                      closePage();
                  },
                  {[this](TouchPhase) { return !leaving; }});

    for (int slot = 1; slot <= partySize; ++slot) {
        page.addImage("images/emptyCardSlot.png", cellSize, partyCentres.at(static_cast<std::size_t>(slot - 1)));
        if (allies.petsMap(slot))
            addPartyIcon(slot, false);
    }
    // Needs the glow and both bottom icons to exist, since it moves the one and dims the others.
    drawCard();
    page.pivotOn(stageCentre).setXScale(closedXScale);
    scope.tween(page, opening).xScale(1);
}

// Lifts the icon from y = 280 to 275 and back, then starts itself again from the tween's end. It
// has no stop condition of its own; the caption below stays still.
void AllyPage::bobAssignIcon() {
    scope.tween(assign, bobHalf).y(assignCentre.y - bobHeight).then([this] {
        scope.tween(assign, bobHalf).y(assignCentre.y).then([this] { bobAssignIcon(); });
    });
}

void AllyPage::addBottomIcon(Node icon, std::string caption) {
    const Point labelCentre{icon.x(), icon.y() + labelDrop};
    page.addImage("images/UILabel.png", labelSize, labelCentre).setAlpha(0.7);
    page.addText(std::move(caption), labelCentre, {.size = 10});
    scope.onTouch(icon, [this, icon](const Touch& touch) {
        onMoveCardTouch(icon, touch);
        // The touch is passed on, so a finger put down on a dimmed icon can still drag the grid.
        return false;
    });
}

void AllyPage::buildGrid() {
    gridGroup = page.addGroup();
    glow = gridGroup.addImage("images/petIconGlow.png", glowSize, cellCentre(firstCollectionIndex)).setScale(gridScale);
    for (int index = firstCollectionIndex; index <= lastCollectionIndex; ++index) {
        const Point centre = cellCentre(index);
        gridGroup.addImage("images/emptyCardSlot.png", cellSize, centre).setScale(gridScale);
        const CollectionEntry& entry = allies.entry(index);
        // An ally not owned is a shadow without a listener, so a touch cannot select it.
        if (!entry.owned()) {
            gridGroup.addImage(fmt::format("images/petIconShadow{:03}.png", entry.petsID), cellSize, centre)
                .setScale(gridScale);
            continue;
        }
        const Node icon = gridGroup.addImage(petIconFile(entry.petsID), cellSize, centre).setScale(gridScale);
        scope.onTouch(icon, [this, index](const Touch& touch) {
            if (touch.phase == TouchPhase::ended && !leaving)
                select(index);
            return true;
        });
    }
    // A second pass, so that the marks lie over the pictures of all cells.
    for (int index = firstCollectionIndex; index <= lastCollectionIndex; ++index)
        if (allies.petsInUse(index))
            addInUseMark(index);
    // The area is a child of the grid and moves with it: at the lowest offset of -310 it still
    // spans x from -310 to 240.
    const Node dragArea =
        gridGroup.addRect(dragAreaSize, {dragAreaSize.width / 2, stageCentre.y}).setAlpha(dragAreaAlpha);
    scope.onTouch(dragArea, [this](const Touch& touch) {
        dragGrid(touch);
        return false;
    });
    // A finger that has slid off the drag area still moves the grid; a move that both hear is the same move twice.
    scope.onTouch([this](const Touch& touch) {
        // A press is left to the drag area alone; one outside it must not start a drag.
        if (touch.phase != TouchPhase::began)
            dragGrid(touch);
        return false;
    });
}

void AllyPage::dragGrid(const Touch& touch) {
    // An enabled assign or retire icon holds its finger from the press on, and the grid never hears that touch.
    const TouchRouter& touches = scope.engine.touches;
    if (leaving || touches.hasFocus(touch, assign) || touches.hasFocus(touch, retire))
        return;
    if (touch.phase == TouchPhase::began) {
        drag = Drag{touch.id, touch.position.x, gridGroup.x()};
        return;
    }
    // Other fingers are ignored. The second hearing of a lift also stops here, because the first
    // has cleared the drag.
    if (!drag || drag->touch != touch.id)
        return;
    if (touch.phase == TouchPhase::moved) {
        // Counted from where the drag began, not from the last move: a grid at -40 whose finger
        // goes from 200 to 170 stands at -70, however often the move is heard.
        gridGroup.setX(drag->offset + touch.position.x - drag->fingerX);
        return;
    }
    // A drag may pull the grid past its ends; letting go slides it back to 0 or to `lowestOffset`.
    drag.reset();
    if (gridGroup.x() > 0)
        scope.tween(gridGroup, slide).x(0);
    else if (gridGroup.x() < lowestOffset)
        scope.tween(gridGroup, slide).x(lowestOffset);
}

// The slot must already be filled, as its ally is read without a check.
void AllyPage::addPartyIcon(int slot, bool growing) {
    const auto place = static_cast<std::size_t>(slot - 1);
    const Node icon = page.addImage(petIconFile(allies.party(slot)->petsID), cellSize, partyCentres.at(place));
    partyIcons.at(place) = icon;
    partyTouches.at(place) = scope.onTouch(icon, [this, slot](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && !leaving)
            select(slot);
        return true;
    });
    // Despite the flag's name the icon starts at double size and shrinks into its slot while it
    // fades in. retireSelection plays the reverse.
    if (growing) {
        icon.setScale(partyIconGrowth).setAlpha(0);
        scope.tween(icon, slide).scale(1).alpha(1);
    }
}

void AllyPage::addInUseMark(int index) {
    const Point centre = cellCentre(index);
    const Node mark = gridGroup.addGroup();
    mark.addText("In Use", {centre.x + 1, centre.y + 1}, {.size = 10, .colour = inUseShadow});
    mark.addText("In Use", centre, {.size = 10, .colour = inUseYellow});
    // Kept by collection index, so that retiring can remove shadow and text together.
    inUseMarks.at(static_cast<std::size_t>(index)) = mark;
}

void AllyPage::select(int index) {
    selected = index;
    drawCard();
}

void AllyPage::drawCard() {
    int id = 0;
    int level = 0;
    std::int64_t experience = 0;
    int cellIndex = selected;
    if (isSlot(selected)) {
        // Safe to read only because `selected` names a slot solely after a touch on its icon, and
        // retireSelection cancels that listener and moves the selection back to the grid.
        const PartyAlly& member = *allies.party(selected);
        id = member.petsID;
        level = member.petsLevel;
        experience = member.petsExp;
        cellIndex = member.petsMap;
    } else {
        const CollectionEntry& entry = allies.entry(selected);
        id = entry.petsID;
        level = entry.petsLevel;
        experience = entry.petsExp;
    }
    if (card)
        card->group().remove();
    // Built anew for each selection, because a card's own `show` changes the level but not the
    // ally.
    card.emplace(page, scope.engine.measurer, id, level, experienceLine(level, experience));

    const bool inUse = isSlot(selected) || allies.petsInUse(selected);
    bool slotFree = false;
    for (int slot = 1; slot <= partySize; ++slot)
        slotFree = slotFree || !allies.petsMap(slot);
    // These values are state as well as looks: onMoveCardTouch takes exactly 1 as enabled. For an
    // ally not in use while all slots are full, both icons get 0.5 and neither reacts.
    retire.setAlpha(inUse ? 1 : 0.5);
    assign.setAlpha(!inUse && slotFree ? 1 : 0.5);
    scope.tween(glow, slide).position(cellCentre(cellIndex));
}

void AllyPage::onMoveCardTouch(Node icon, const Touch& touch) {
    if (leaving)
        return;
    TouchRouter& touches = scope.engine.touches;
    const bool enabled = icon.alpha() == 1;
    // Measured at full size, so that the pressed icon's smaller scale does not move the edge under
    // the finger.
    const bool inside = icon.unscaledBounds().contains(touch.position);
    if (enabled) {
        switch (touch.phase) {
        case TouchPhase::began:
            icon.setScale(pressedScale);
            touches.takeFocus(touch, icon);
            break;
        case TouchPhase::moved:
            // The icon keeps the finger, so that a lift anywhere reaches it.
            icon.setScale(inside ? pressedScale : 1);
            break;
        case TouchPhase::ended:
            // A lift outside the icon starts the talk too. The switch goes on afterwards, so a
            // lift inside still changes the party while the page is closing.
            if (services.progress.profile.tutorialStage() == TutorialStage::allyTutorial)
                startThirdTutorial();
            icon.setScale(1);
            touches.releaseFocus(touch);
            if (inside)
                toggleSelection();
            break;
        case TouchPhase::cancelled:
            icon.setScale(1);
            touches.releaseFocus(touch);
            break;
        }
    }
    // Comes after the switch, so that the scan sees the party as the toggle has just left it.
    applyPassives(allies, services.loot);
}

// Does not ask which icon was lifted: drawCard enables at most one of them, and the same test of
// use picks the action.
void AllyPage::toggleSelection() {
    const bool inUse = isSlot(selected) || allies.petsInUse(selected);
    if (inUse)
        retireSelection();
    else
        assignSelection();
    if (isOpen() && !leaving)
        drawCard();
}

void AllyPage::assignSelection() {
    int slot = 1;
    while (slot <= partySize && allies.petsMap(slot))
        ++slot;
    if (slot > partySize)
        return;
    services.sounds.play(SoundBank::usepetSound);
    // Has to precede addPartyIcon, which reads the ally from the slot.
    allies.assign(slot, selected);
    addPartyIcon(slot, true);
    addInUseMark(selected);
}

void AllyPage::retireSelection() {
    // Looked up before the slot is emptied, while it can still tell which cell its ally came from.
    const int index = isSlot(selected) ? *allies.petsMap(selected) : selected;
    inUseMarks.at(static_cast<std::size_t>(index)).remove();
    int slot = 1;
    // The loop has no end check; it relies on toggleSelection having found the ally in the party.
    // An empty slot never equals the index.
    while (allies.petsMap(slot) != index)
        ++slot;
    const auto place = static_cast<std::size_t>(slot - 1);
    // Without this the icon could be touched while it fades and select a slot that holds nobody.
    partyTouches.at(place).cancel();
    scope.tween(partyIcons.at(place), slide).alpha(0).scale(partyIconGrowth).thenRemove();
    allies.retire(slot);
    selected = index;
}

void AllyPage::startThirdTutorial() {
    services.progress.profile.setTutorialStage(TutorialStage::done);
    // Unlike the back button this leaves `currentPage` to startSkillsTutorial.
    services.tutorial.hidePointer();
    closePage();
    services.tutorial.startSkillsTutorial();
}

void AllyPage::closePage() {
    leaving = true;
    scope.tween(page, closing).xScale(closedXScale).alpha(0).then([this] { close(); });
}

} // namespace isles
