#include "town/item_tooltip.h"

#include "profile/quality.h"

namespace isles {
namespace {

constexpr double boxAlpha = 0.7;
constexpr double lineSize = 12;
constexpr double valueSize = 10;
constexpr Point firstLine{15, 5};
constexpr double lineStep = 20;
/// The longest lines, such as a resistance's, shrink to stay in the box.
constexpr double lineWidth = ItemTooltip::boxSize.width - 2 * firstLine.x;
/// Where a field's sign and value begin within its eight columns.
constexpr std::size_t valueColumn = 4;

} // namespace

std::string qualityLine(const StatField& field) {
    return std::string(translateCode(field.code)) + field.text().substr(valueColumn);
}

ItemTooltip::ItemTooltip(Node parent) {
    itemInfoGroup = parent.addGroup().setVisible(false);
    itemInfo.background =
        itemInfoGroup.addRect(boxSize, {boxSize.width / 2, boxSize.height / 2}, black).setAlpha(boxAlpha);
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
    itemInfo.name.setText(item.name);
    itemInfo.rank.setText(std::string(itemRankText(item.rank)) + " " + std::string(equipmentKindText(item.type)));
    itemInfo.level.setText("Required Lv:" + std::to_string(item.level));
    const auto fields = item.stats();
    for (std::size_t i = 0; i < itemInfo.quality.size(); ++i)
        itemInfo.quality[i].setText(i < fields.size() ? qualityLine(fields[i]) : "");
    itemInfo.value.setText("Selling price: " + std::to_string(sellingPrice));
    formatItemText(item.rank, !wearable);
    itemInfoGroup.setVisible(true);
}

void ItemTooltip::place(Point touch) const {
    const double left = touch.x < stageCentre.x ? touch.x : touch.x - boxSize.width;
    const double top = touch.y < stageCentre.y ? touch.y : touch.y - boxSize.height;
    itemInfoGroup.setPosition({left, top});
}

void ItemTooltip::formatItemText(ItemRank rank, bool lowLevel) const {
    const Node lines[] = {itemInfo.name,       itemInfo.rank,       itemInfo.level, itemInfo.quality[0],
                          itemInfo.quality[1], itemInfo.quality[2], itemInfo.value};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        lines[i].setPosition({firstLine.x, firstLine.y + lineStep * static_cast<double>(i)});

    const Colour rankColour = rank == ItemRank::common     ? commonColour
                              : rank == ItemRank::uncommon ? uncommonColour
                                                           : rareColour;
    itemInfo.name.setColour(rankColour);
    itemInfo.rank.setColour(rankColour);
    itemInfo.level.setColour(lowLevel ? lowLevelColour : levelColour);
}

} // namespace isles
