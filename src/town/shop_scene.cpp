/*
 * Builds one shop's scene in layers that fade in one after another, and runs its four buttons. The
 * shop's id picks the page, the pictures and the shopkeeper's lines. A button changes the line,
 * opens the inventory, with the offers beside it in a buy mode, or leaves. The town's
 * `currentPage` is the shared state that gates the buttons: opening the inventory moves it off the
 * shop's page, and leaving sets it to `Page::free`.
 */
#include "town/shop_scene.h"

#include "ui/pressable_button.h"

namespace isles {
namespace {

constexpr Size pictureSize{568, 384};
constexpr Point dialogueAt{20, 260};
constexpr Size buttonSize{45, 47};
constexpr Size captionSize{80, 10};
// The buttons stand 50 points apart, so each caption tucks under its own icon, clear of the next.
constexpr double captionBelow = 21;
constexpr double captionAlpha = 0.7;
// The backdrop starts to fade in at once, the shopkeeper after 500 ms, the dialogue frame after
// 700 ms and the buttons after 800 ms.
constexpr Duration shopkeeperFrom = 500ms;
constexpr Duration frameFrom = 700ms;
constexpr Duration buttonsFrom = 800ms;
constexpr Duration blacksmithMusicAfter = 600ms;

Node fadeIn(Scope& scope, Node node, Duration delay, Duration length) {
    // Hidden at once, because the tween waits out its delay and the node would show until then.
    node.setAlpha(0);
    scope.tween(node, length).delay(delay).alpha(1);
    return node;
}

} // namespace

// An id beginning with "bla" is the blacksmith's; anything else, an empty id too, becomes the
// sorceress's.
ShopScene::ShopScene(Scope& outer, ShopSceneServices given, ShopPlace where, std::string_view shop)
    : Screen(outer), page(shop.starts_with("bla") ? Page::blacksmith : Page::sorceress), services(given), place(where),
      shopId(shop) {
    if (page == Page::blacksmith)
        services.music.changeBGM("sounds/" + shopId + ".ogg", blacksmithMusicAfter);
    shopPageGroup = scope.addGroup(place.sceneGroup);
    const std::string backdrop = page == Page::sorceress ? "images/bg3.png" : "images/" + shopId + ".png";
    fadeIn(scope, shopPageGroup.addImage(backdrop, pictureSize, stageCentre), {}, fadesIn);
    shopkeeper.emplace(shopPageGroup, shopId);
    fadeIn(scope, shopkeeper->group, shopkeeperFrom, fadesIn);
    fadeIn(scope, shopPageGroup.addImage("images/dialoguesBox.png", pictureSize, stageCentre), frameFrom, fadesIn);
    dialogueBox = scope.open<DialogueBox>(services.lines, DialogueModule::dialogues, shopPageGroup);
    dialogueBox->group().setPosition(dialogueAt);
    scope.after(firstLineAfter, [this] { firstLine(); });
    buildButtons();
    // Comes last, so that the shop's newly added group does not cover the HUD.
    place.townHUD.toFront();
}

void ShopScene::firstLine() {
    dialogueBox->changeLine(shopId + "Welcome");
}

void ShopScene::buildButtons() {
    buttons = fadeIn(scope, shopPageGroup.addGroup(), buttonsFrom, fadesIn);
    const std::string hero = heroKindText(services.town.progress.profile.oldPlayer());
    addButton("images/gossipIcon.png", "Gossip", buttonY[0], [this] {
        // A roll of 3 asks for the line "gossip3", so the lines must be numbered from 1 to
        // `gossipLines` without a gap.
        dialogueBox->changeLine("gossip" + std::to_string(services.offers.random.between(1, gossipLines)));
    });
    addButton("images/buyIcon.png", "Buy/Sell", buttonY[1], [this] {
        openInventory(page == Page::blacksmith ? InventoryMode::blacksmithBuy : InventoryMode::sorceressBuy);
    });
    addButton("images/profileIcon" + hero + ".png", "Player Stat", buttonY[2], [this] {
        openInventory(page == Page::blacksmith ? InventoryMode::blacksmith : InventoryMode::sorceress);
    });
    addButton("images/exitIcon.png", "Leave", buttonY[3], [this] { leave(); });
}

void ShopScene::addButton(const std::string& picture, const std::string& caption, double y, Callback action) {
    const Node button = buttons.addImage(picture, buttonSize, {buttonsX, y});
    const Point captionAt{buttonsX, y + captionBelow};
    // The label and caption are siblings of the picture, and only the picture takes the press.
    buttons.addImage("images/UILabel.png", captionSize, captionAt).setAlpha(captionAlpha);
    buttons.addText(caption, captionAt, {.size = 10});
    makePressable(scope, button,
                  [this, action = std::move(action)] {
                      // Read at the tap, since the buttons stay up until the scene closes; without
                      // it, a tap during the farewell could open the inventory or start leaving
                      // again.
                      if (!leaving)
                          action();
                  },
                  {.gate = pageGate(services.town.currentPage, {page})});
}

void ShopScene::openInventory(InventoryMode mode) {
    // Set before the page opens, and from then on the shop's own buttons are gated off.
    services.town.currentPage = isBuyMode(mode) ? Page::buy : Page::inventory;
    // An earlier panel holds the earlier page, and a mode without buying would not replace it, so
    // it is closed in either case.
    offersPanel.close();
    // `heldOpen` captures this service and not the scene, so the service must live as long as the
    // page does.
    const ChestLoot& chests = services.offers.chests;
    inventoryPage = scope.open<InventoryPage>(
        services.town, InventoryOpening{.mode = mode,
                                        .sceneGroup = place.sceneGroup,
                                        .townHUD = place.townHUD,
                                        .getAngry = [this] { getAngry(); },
                                        .heldOpen = [&chests] { return chests.boughtCardShowing(); }});
    // Needs the page opened just above, whose panel it fills.
    if (isBuyMode(mode))
        offersPanel = scope.open<OffersPanel>(services.offers, inventoryPage, [this] { getHappy(); });
}

void ShopScene::leave() {
    leaving = true;
    dialogueBox->changeLine(shopId + "ByeAngry");
    // The scene stays for `goneAfterLeave` so that the farewell can be read. The town's page is
    // freed only then, and before `close()`, which ends this scene.
    scope.after(goneAfterLeave, [this] {
        services.town.currentPage = Page::free;
        close();
    });
}

} // namespace isles
