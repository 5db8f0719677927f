/*
 * Places the town's icons in the scene group and ties each one to a gate and an action. Most
 * actions first check that their page is linked, then set the shared current page and open it.
 * Summon goes through a question instead, and `prompting` silences the whole bar from the moment
 * it is asked until the answer arrives.
 */
#include "world/icon_bar.h"

#include "ui/pressable_button.h"

#include <string>

namespace isles {
namespace {

constexpr Size iconSize{45, 47};
constexpr Size captionStripSize{80, 10};
constexpr double captionDrop = 28;

} // namespace

IconBar::IconBar(Scope& outer, WorldServices given, const TownPages& linked, Node scene, std::function<bool()> busy,
                 Callback onQuestTouch)
    : Screen(outer), services(given), pages(linked), sceneGroup(scene), townIsBusy(std::move(busy)) {
    Page& page = services.currentPage;
    const auto opening = [this](Page value, const std::function<void()>& open) {
        // Keeps a reference to the link, not a copy, so a function assigned after the bar was
        // built is still found. The TownPages object must therefore outlive the bar.
        return [this, value, &open] {
            if (!open)
                return;
            // Set before the call, so that code run by `open` already sees the new page. An
            // unlinked page leaves the value alone.
            services.currentPage = value;
            open();
        };
    };
    addIcon("Player Stat", "images/profileIcon" + heroKindText(services.progress.profile.oldPlayer()) + ".png",
            {30, 40}, pageGate(page, {Page::free}), opening(Page::inventory, pages.setupInventoryPage));
    addIcon("Allies Stat", "images/petIcon.png", {100, 40}, pageGate(page, {Page::free, Page::tutorial2}),
            opening(Page::petsMenu, pages.setupPetPage));
    addIcon("Summon", "images/enhanceIcon.png", {170, 40}, pageGate(page, {Page::free}),
            [this] { openSummonPrompt(); });
    addIcon("Blacksmith", "images/blacksmithIcon.png", {40, 160}, pageGate(page, {Page::free}), [this] {
        if (pages.setupShopPage) {
            services.currentPage = Page::blacksmith;
            pages.setupShopPage("blacksmith1");
        }
    });
    addIcon("Shop", "images/shopIcon.png", {110, 150}, pageGate(page, {Page::free}), [this] {
        if (pages.setupIapPage)
            pages.setupIapPage();
    });
    addIcon("Sorceress' Hut", "images/sorceressIcon.png", {400, 150}, pageGate(page, {Page::free}), [this] {
        if (pages.setupShopPage) {
            services.currentPage = Page::sorceress;
            pages.setupShopPage("sorceress1");
        }
    });
    addIcon("Quest", "images/exitIcon.png", {455, 280}, pageGate(page, Page::free, Page::tutorial1),
            std::move(onQuestTouch));
}

void IconBar::addIcon(std::string caption, std::string picture, Point centre, ButtonGate gate, Callback action) {
    const Node icon = scope.own(sceneGroup.addImage(std::move(picture), iconSize, centre));
    const Point captionCentre{centre.x, centre.y + captionDrop};
    scope.own(sceneGroup.addImage("images/UILabel.png", captionStripSize, captionCentre).setAlpha(0.7));
    scope.own(sceneGroup.addText(std::move(caption), captionCentre, {.size = 10}));
    // Read afresh at each call, so a change of `prompting` or of the town's state counts at once
    // for icons made long before.
    const auto quiet = [this, gate = std::move(gate)](TouchPhase phase) {
        return !prompting && !townIsBusy() && gate(phase);
    };
    makePressable(scope, icon, std::move(action), {quiet});
}

void IconBar::openSummonPrompt() {
    // Both links are checked before `prompting` is set. Without a prompt no answer would come to
    // clear the flag, and the whole bar would stay silent.
    if (!pages.yesNoPanel || !pages.setupDrawCardPage)
        return;
    prompting = true;
    pages.yesNoPanel("Use 30 crystals to summon an ally?", [this](bool ok) {
        prompting = false;
        if (!ok)
            return;
        Profile& profile = services.progress.profile;
        // Exactly 30 crystals are enough and leave 0. With 29 nothing is taken, the page stays as
        // it was and the offer to buy more is made, if linked.
        if (profile.diamondCount() >= summonPrice) {
            profile.add(Supply::diamondCount, -summonPrice);
            services.currentPage = Page::summon;
            pages.setupDrawCardPage();
        } else if (pages.askForIAP) {
            pages.askForIAP();
        }
    });
}

} // namespace isles
