/*
 * Builds the inventory page, keeps its icons in step with the item store and folds it away again.
 * Each item icon passes its touches to dragItem, and the drag code calls back here to redraw slots
 * and change stats. The shared state is shownStat, the part of the hero's stats that comes from
 * items: it must match what playerStat holds, because each change takes it off before adding the
 * new set. Closing sets a flag first, then folds, then ends the screen.
 */
#include "town/inventory_page.h"

#include "town/inventory_layout.h"
#include "ui/pressable_button.h"

#include <algorithm>

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size heroSize{160, 160};
constexpr Point heroCentre{240, 110};
constexpr Size returnIconSize{45, 47};
constexpr Point returnIconCentre{30, 290};
constexpr Point statPanelOrigin{50, 15};
constexpr double discardLineSize = 8;
constexpr double discardLineStep = 10;

} // namespace

InventoryPage::InventoryPage(Scope& outer, TownServices given, InventoryOpening how)
    : Screen(outer), mode(how.mode), services(given), opening(std::move(how)) {
    services.console.print(pageText(services.currentPage));
    inventoryGroup = scope.addGroup(opening.sceneGroup);
    buildBackground();
    buildReturnIcon();
    buildDiscardSlot();
    statPanel.emplace(inventoryGroup, statPanelOrigin, services.progress.profile, services.progress.hero);
    if (isBuyMode(mode)) {
        statPanel->statPanel.setVisible(false);
        services.console.print(fmt::format("mode{}", modeText(mode)));
    }
    // The shop's offers are built into it by the shop itself, once the page stands.
    buyPanelGroup = inventoryGroup.addGroup();
    // Made before the frames and icons, which is why a drag brings it to the front.
    tooltip.emplace(inventoryGroup, scope.engine.measurer);
    buildFrames();
    for (const ItemSlotKey slot : allItemSlots())
        addItemIcon(slot);
    statPanel->confirmed();

    // Starts folded to a tenth of its width about the stage centre and opens from there.
    inventoryGroup.pivotOn(stageCentre).setXScale(foldedScale);
    scope.tween(inventoryGroup, turnTime).xScale(1);
    opening.townHUD.toFront();
    // A page that closes while an item is held takes the preview back with it.
    scope.onEnd([this] {
        // Only with a drag under way: until the first one shownStat is all zeros, and settling
        // then would count the worn items twice.
        if (drag)
            settleStats();
        if (opening.closed)
            opening.closed();
    });
}

std::size_t InventoryPage::index(ItemSlotKey slot) {
    // Bag slots 1 to 36 take places 0 to 35 and worn kinds follow: bag slot 12 is at 11, the ring,
    // kind 5, at 41.
    return slot.isBag() ? static_cast<std::size_t>(slot.bagSlot() - 1)
                        : bagSlotCount + static_cast<std::size_t>(slot.kind());
}

std::optional<ItemSlotKey> InventoryPage::dragPosition() const {
    if (!drag)
        return std::nullopt;
    return drag->slot;
}

void InventoryPage::buildBackground() {
    const Node background = inventoryGroup.addImage("images/menuBig.png", stageSize, stageCentre);
    scope.swallowTouches(background);
    services.sounds.play(SoundBank::scrollSound);
    const std::string hero = heroKindText(services.progress.profile.oldPlayer());
    inventoryGroup.addImage("images/mainChar" + hero + "Big.png", heroSize, heroCentre);
    inventoryGroup.addImage("images/bodyIcon" + hero + ".png", stageSize, stageCentre);
}

void InventoryPage::buildReturnIcon() {
    const Node icon = inventoryGroup.addImage("images/returnIcon.png", returnIconSize, returnIconCentre);
    // Asked at the time of the touch, so the icon works again as soon as the opener lets go.
    // Without a heldOpen the page may always close.
    const auto mayClose = [this](TouchPhase) { return !opening.heldOpen || !opening.heldOpen(); };
    makePressable(scope, icon, [this] { returnToPrevious(); }, {.gate = mayClose, .swallows = true});
}

void InventoryPage::buildDiscardSlot() {
    discardSlot = inventoryGroup.addImage(sells(mode) ? "images/sellSlot.png" : "images/trashSlot.png", discardSlotSize,
                                          discardSlotCentre);
    const char* lines[] = {"drag item", "here", sells(mode) ? "to sell" : "to discard"};
    for (int line = 0; line < 3; ++line)
        inventoryGroup.addText(lines[line], discardSlotCentre + Point{0, discardLineStep * (line - 1)},
                               {.size = discardLineSize, .colour = black});
}

void InventoryPage::buildFrames() {
    for (const EquipmentKind kind : allEquipmentKinds) {
        const EquipmentFrame& frame = equipmentFrames.at(static_cast<std::size_t>(kind));
        inventorySlotFrames[index(ItemSlotKey::worn(kind))] =
            inventoryGroup.addImage(frame.picture, slotSize, frame.centre);
    }
    for (int bagSlot = 1; bagSlot <= bagSlotCount; ++bagSlot)
        inventorySlotFrames[index(ItemSlotKey::bag(bagSlot))] =
            inventoryGroup.addImage("images/emptySlot.png", slotSize, bagSlotCentre(bagSlot));
}

void InventoryPage::addItemIcon(ItemSlotKey slot) {
    Node& icon = inventoryItemImages[index(slot)];
    icon.remove();
    // Cleared so that itemIcon gives an empty node for an emptied slot.
    icon = {};
    const auto& item = services.progress.items.item(slot);
    if (!item)
        return;
    icon = inventoryGroup.addImage(itemPicture(item->imageKey), slotSize, slotCentre(slot));
    // The handler is bound to the slot, not the item, and goes onto each new icon, as the old one
    // was removed.
    scope.onTouch(icon, [this, slot](const Touch& touch) { return dragItem(slot, touch); });
}

void InventoryPage::returnToPrevious() {
    // A second press during the fold is ignored, so the shopkeeper gets angry at most once and the
    // page closes once.
    if (closing)
        return;
    // Set before the fold starts, so no new drag can begin during its 200 ms.
    closing = true;
    services.currentPage = returnPage(mode);
    if (isBuyMode(mode) && !boughtSomething && opening.getAngry)
        opening.getAngry();
    // The screen ends only after the fold, and the opener's closed callback follows from that.
    scope.tween(inventoryGroup, turnTime).xScale(foldedScale).alpha(0).then([this] { close(); });
}

PlayerStat InventoryPage::equipped(const WornItems& worn) const {
    return equippedStat(services.progress.profile.playerLevel(), worn);
}

void InventoryPage::estimateStat(const PlayerStat& wearing) {
    PlayerStat& stat = services.progress.hero.playerStat;
    // A copy, since stat refers to the hero's own stats and the next call changes them in place;
    // the panel shows the difference between the two.
    const PlayerStat noted = stat;
    changeEquippedStat(stat, shownStat, wearing);
    shownStat = wearing;
    statPanel->formatStatText(statDifferences(noted, stat));
}

void InventoryPage::settleStats() {
    // Reads the store afresh, so it gives the right result after a swap, a refusal or a removal
    // alike.
    const PlayerStat worn = equipped(wornItems(services.progress.items));
    changeEquippedStat(services.progress.hero.playerStat, shownStat, worn);
    shownStat = worn;
}

void InventoryPage::closeDrop() {
    Hero& hero = services.progress.hero;
    // Health is only ever lowered here: with 530 left and a maximum fallen from 550 to 500 it
    // becomes 500, while 300 stays 300.
    hero.currentHP = std::min(hero.currentHP, hero.playerStat[StatCode::mHP]);
    hero.currentStamina = std::min(hero.currentStamina, hero.playerStat[StatCode::mSt]);
    if (services.updateVitalBars)
        services.updateVitalBars();
    statPanel->confirmed();
}

} // namespace isles
