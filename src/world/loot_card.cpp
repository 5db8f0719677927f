/*
 * Builds the card that reveals an item and turns the player's answer into a change of the bag. The
 * constructor lays everything out at once and leaves the timing to delayed tweens: icon from 300
 * ms, name from 1100 ms, the lines after it, buttons from 2300 ms. Both buttons print the page
 * first; Take then stores the item unless it was bought, while Leave goes straight to closeCard,
 * which shrinks the group, closes the screen and may run the callback.
 */
#include "world/loot_card.h"

#include "ui/pressable_button.h"
#include "world/retreat_confirmation.h"

#include <fmt/format.h>

#include <array>

namespace isles {
namespace {

constexpr Size panelSize{350, 200};
constexpr Size iconSize{30, 30};
constexpr Point iconAt{170, 100};
constexpr double linesX = 190;
constexpr double nameY = 100;
constexpr double lineSpacing = 20;
constexpr Duration nameFrom = 1100ms;
constexpr Duration lineStagger = 200ms;
constexpr Duration lineFades = 200ms;
constexpr Point takeAt{340, 220};
constexpr Point leaveAt{140, 220};

/// The icon grows in, then flips three times on its way to rest.
constexpr Duration iconGrowsFrom = 300ms;
constexpr Duration iconGrows = 100ms;
constexpr Duration flipsFrom = 400ms;
constexpr Duration flipStep = 100ms;
// These are heights: a squash to 0.1 and a stretch to 1.2 make one flip, so the values come in
// pairs.
constexpr std::array flipScales{0.1, 1.2, 0.1, 1.2, 0.1, 1.2};
// The six steps end at 400 + 6 * 100 = 1000 ms, so this has to move whenever a step is added or
// its length changes.
constexpr Duration restsFrom = 1000ms;
constexpr Duration rests = 50ms;

constexpr Colour nameColour(ItemRank rank) {
    switch (rank) {
    case ItemRank::uncommon:
        return {0, 0, 155};
    case ItemRank::rare:
        return {150, 150, 0};
    case ItemRank::common:
        break;
    }
    return black;
}

/// Numbers in their shortest form: 0.3, 3, 0.6.
std::string numberText(double value) {
    // Fourteen significant digits round away binary noise: 0.1 + 0.2 gives 0.3 and not
    // 0.30000000000000004.
    return fmt::format("{:.14g}", value);
}

// The place is the field's zero-based position in item.stats(), so the special cases at 1 and 2
// concern the second and third fields. The same code at another place gets the plain form.
std::string fieldLine(const StatField& field, std::size_t place) {
    const std::string name(translateCode(field.code));
    // The recoveries are per frame; the card tells them per second.
    if (place == 2 && (field.code == StatCode::HPR || field.code == StatCode::StR))
        return fmt::format("{}+{}/s", name, numberText(field.value * framesPerSecond));
    const std::string text = field.text();
    // The translated name replaces the first three characters of the field's text; a text shorter
    // than that would make substr throw std::out_of_range.
    std::string line = name + text.substr(3);
    if (place == 1 && field.code == StatCode::crd)
        line += "x";
    if (place == 2 && field.code == StatCode::crChance)
        line += "%";
    return line;
}

} // namespace

std::vector<std::string> lootCardLines(const Item& item) {
    std::vector<std::string> lines{fmt::format("{} {}", itemRankText(item.rank), equipmentKindText(item.type)),
                                   fmt::format("Required Lv: {}", item.level)};
    const std::vector<StatField> fields = item.stats();
    for (std::size_t place = 0; place < fields.size(); ++place)
        lines.push_back(fieldLine(fields[place], place));
    return lines;
}

LootCard::LootCard(Scope& outer, LootCardServices given, Item rolled, bool wasBought, Callback onClosed)
    : Screen(outer), item(std::move(rolled)), bought(wasBought), services(std::move(given)),
      closed(std::move(onClosed)) {
    group = scope.addGroup();
    // The image is 1 wide, so the xScale of 350 it is tweened to is also its final width.
    const Node panel = group.addImage("images/menuBig.png", {1, panelSize.height}, stageCentre);
    scope.swallowTouches(group);
    scope.tween(panel, widens).xScale(panelSize.width);
    buildIcon();
    buildLines();
    buildButtons();
    // A bought item is in the bag already, saved with its payment.
    if (bought)
        services.sounds.play(SoundBank::itempickupSound);
}

void LootCard::buildIcon() {
    const Node icon =
        group.addImage("images/item" + item.imageKey + ".png", iconSize, iconAt).setAlpha(0).setScale(0.1);
    scope.tween(icon, iconGrows).delay(iconGrowsFrom).alpha(1).scale(1);
    for (std::size_t flip = 0; flip < flipScales.size(); ++flip) {
        Tween turn = scope.tween(icon, flipStep).delay(flipsFrom + flipStep * static_cast<int>(flip));
        turn.yScale(flipScales.at(flip));
        // The first step alone widens the icon; it stays at 1.2 until the resting tween brings
        // both axes back to 1.
        if (flip == 0)
            turn.xScale(1.2);
    }
    scope.tween(icon, rests).delay(restsFrom).scale(1);
}

void LootCard::buildLines() {
    const auto reveal = [this](Node text, Duration from) {
        text.setAnchor(anchor::left).setAlpha(0);
        scope.tween(text, lineFades).delay(from).alpha(1);
    };
    reveal(group.addText(item.name, {linesX, nameY}, {.size = 15, .colour = nameColour(item.rank)}), nameFrom);
    const std::vector<std::string> lines = lootCardLines(item);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Row 0 belongs to the name, so the first line stands at 100 + 20 = 120 and starts at 1300
        // ms. A fifth line starts at 2100 ms and is fully shown at 2300 ms, just as the buttons
        // begin to appear.
        const double y = nameY + lineSpacing * static_cast<double>(index + 1);
        reveal(group.addText(lines[index], {linesX, y}, {.size = 13, .colour = black}),
               nameFrom + lineStagger * static_cast<int>(index + 1));
    }
}

void LootCard::buildButtons() {
    takeButton = addPanelButton(group, "Take", takeAt).setAlpha(0);
    scope.tween(takeButton, lineFades).delay(buttonsFrom).alpha(1);
    presses.push_back(makePressable(scope, takeButton,
                                    [this] {
                                        tellPage();
                                        take();
                                    },
                                    {.swallows = true}));
    if (bought)
        return;
    leaveButton = addPanelButton(group, "Leave", leaveAt).setAlpha(0);
    scope.tween(leaveButton, lineFades).delay(buttonsFrom).alpha(1);
    presses.push_back(makePressable(scope, leaveButton,
                                    [this] {
                                        tellPage();
                                        closeCard(true);
                                    },
                                    {.swallows = true}));
}

void LootCard::tellPage() const {
    services.console.print("currentPage " + std::string(pageText(services.currentPage)));
}

void LootCard::take() {
    // The constructor has already played the pickup sound for a bought item, and adding it here
    // would put a second one in the bag.
    if (bought) {
        closeCard(false);
        return;
    }
    services.sounds.play(SoundBank::itempickupSound);
    const auto slot = services.items.findEmptySlot();
    // A full bag leaves the card open with its presses intact, so Take can be tried again once a
    // slot is free.
    if (!slot) {
        services.message(fullBag);
        return;
    }
    services.items.addItem(*slot, item);
    closeCard(true);
}

void LootCard::closeCard(bool leadsOn) {
    // Cancelled before the 300 ms tween starts, since a second Take during it would add the item
    // again.
    for (const Task& press : presses)
        press.cancel();
    group.pivotOn(stageCentre);
    scope.tween(group, closes).xScale(0.1).alpha(0).then([this, leadsOn] {
        // Copied to a local because closing ends this screen; no member is read after that.
        const Callback next = closed;
        Screen::close();
        if (leadsOn && next)
            next();
    });
}

} // namespace isles
