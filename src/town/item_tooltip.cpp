/*
 * Fills, colours and places one box of text lines that is reused for each item. The constructor
 * makes the nodes once; `show` writes the texts, has them laid out by how many lines the name
 * took, and then reveals the group. The layout leaves the grown height in `boxHeight`, which
 * `place` reads, so an item must be shown before its box is placed.
 */
#include "town/item_tooltip.h"

#include "profile/quality.h"

#include <algorithm>

namespace isles {
namespace {

constexpr double boxAlpha = 0.7;
constexpr double lineSize = 12;
constexpr double valueSize = 10;
constexpr Point firstLine{15, 5};
constexpr double lineStep = 20;
/// A name longer than this takes a second line; the other lines, such as a resistance's, shrink to stay in the box.
constexpr double lineWidth = ItemTooltip::boxSize.width - 2 * firstLine.x;
/// Where a field's sign and value begin within its eight columns.
constexpr std::size_t valueColumn = 4;

} // namespace

std::string qualityLine(const StatField& field) {
    // `substr` throws when the field's text is shorter than `valueColumn`, so a field must come
    // with its padded text.
    return std::string(translateCode(field.code)) + field.text().substr(valueColumn);
}

ItemTooltip::ItemTooltip(Node parent, Measurer& letters) : measurer(letters) {
    itemInfoGroup = parent.addGroup().setVisible(false);
    itemInfo.background = itemInfoGroup.addRect(boxSize, {}, black).setAnchor(anchor::topLeft).setAlpha(boxAlpha);
    const auto addLine = [this](double size) {
        return itemInfoGroup.addText("", {}, {.size = size}).setAnchor(anchor::topLeft).setMaxWidth(lineWidth);
    };
    itemInfo.name = addLine(lineSize);
    itemInfo.rank = addLine(lineSize);
    itemInfo.level = addLine(lineSize);
    for (Node& line : itemInfo.quality)
        line = addLine(lineSize);
    itemInfo.value = addLine(valueSize);
}

void ItemTooltip::show(const Item& item, int sellingPrice, bool wearable) {
    itemInfo.name.setText(measurer.wrap(item.name, Font::corbenRegular, lineSize, lineWidth));
    itemInfo.rank.setText(std::string(itemRankText(item.rank)) + " " + std::string(equipmentKindText(item.type)));
    itemInfo.level.setText("Required Lv:" + std::to_string(item.level));
    const auto fields = item.stats();
    // The loop runs over the three line nodes, not over the item's fields: an item with one field
    // blanks the other two lines, which would otherwise keep the last item's text, and a fourth
    // field would not be shown.
    for (std::size_t i = 0; i < itemInfo.quality.size(); ++i)
        itemInfo.quality[i].setText(i < fields.size() ? qualityLine(fields[i]) : "");
    itemInfo.value.setText("Selling price: " + std::to_string(sellingPrice));
    // Comes after the name is set, because the layout counts the line breaks in the name node's
    // text.
    formatItemText(item.rank, !wearable);
    itemInfoGroup.setVisible(true);
}

void ItemTooltip::place(Point touch) const {
    // A touch right of the centre meets the box's right edge: at x = 400 the box begins at 400 -
    // 150 = 250.
    const double left = touch.x < stageCentre.x ? touch.x : touch.x - boxSize.width;
    const double top = touch.y < stageCentre.y ? touch.y : touch.y - boxHeight;
    itemInfoGroup.setPosition({left, top});
}

void ItemTooltip::formatItemText(ItemRank rank, bool lowLevel) {
    // The lines under the name, and the box, make room for the name's lines past its first.
    const auto moreLines = static_cast<double>(std::ranges::count(itemInfo.name.text(), '\n'));
    const double nameRoom = moreLines * measurer.lineSize("", Font::corbenRegular, lineSize).height;
    const Node lines[] = {itemInfo.name,       itemInfo.rank,       itemInfo.level, itemInfo.quality[0],
                          itemInfo.quality[1], itemInfo.quality[2], itemInfo.value};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        lines[i].setPosition({firstLine.x, firstLine.y + lineStep * static_cast<double>(i) + (i > 0 ? nameRoom : 0)});
    boxHeight = boxSize.height + nameRoom;
    // The scale is taken from the base height each time, so a short name brings it back to 1; a
    // `nameRoom` of 15 gives 165 / 150 = 1.1.
    itemInfo.background.setYScale(boxHeight / boxSize.height);

    const Colour rankColour = rank == ItemRank::common     ? commonColour
                              : rank == ItemRank::uncommon ? uncommonColour
                                                           : rareColour;
    itemInfo.name.setColour(rankColour);
    itemInfo.rank.setColour(rankColour);
    itemInfo.level.setColour(lowLevel ? lowLevelColour : levelColour);
}

} // namespace isles
