/*
 * Registers one picture for each kind of item, row and rank. The row names are read during
 * registration, so an unknown word throws there, while the painting sits in a lambda handed to the
 * registry.
 */
#include "item.h"

#include "kit/registry.h"

#include "catalogue/item_rows_amulet.h"
#include "catalogue/item_rows_armor.h"
#include "catalogue/item_rows_boots.h"
#include "catalogue/item_rows_helm.h"
#include "catalogue/item_rows_ring.h"
#include "catalogue/item_rows_sword.h"

#include <string>

namespace isles::art {
namespace {

using items::Item;
using items::Rank;

struct Kind {
    const char* key;
    const ItemRows& rows;
    void (*draw)(Canvas&, const Item&);
};

// Items are shown at 30 x 30 points in the bag, the equipment slots and the loot card.
constexpr Size itemSize{30, 30};

// The scale fits the 60-unit square to the canvas width: a width of 30 gives .5.
void drawItem(Canvas& c, const Item& item, void (*draw)(Canvas&, const Item&)) {
    auto at = c.place(c.width() / 2, c.height() / 2, c.width() / (2 * items::half));
    items::aura(c, item);
    draw(c, item);
    items::glints(c, item);
}

} // namespace

void addItems(Registry& registry) {
    auto family = registry.family("items");
    const Kind kinds[] = {{"Sword", swordRows, items::drawSword},  {"Helm", helmRows, items::drawHelm},
                          {"Armor", armorRows, items::drawArmour}, {"Boots", bootsRows, items::drawBoots},
                          {"Ring", ringRows, items::drawRing},     {"Amulet", amuletRows, items::drawAmulet}};
    for (const Kind& kind : kinds)
        for (int row = 1; row <= itemRowCount; ++row) {
            const std::string stem = std::string("item") + kind.key + std::to_string(row);
            const std::string_view name = kind.rows[static_cast<std::size_t>(row - 1)].name;
            // Row 1 of the swords yields itemSword1.png, itemSword1Uncommon.png and
            // itemSword1UncommonRare.png.
            constexpr std::pair<Rank, const char*> ranks[] = {
                {Rank::common, ""}, {Rank::uncommon, "Uncommon"}, {Rank::rare, "UncommonRare"}};
            for (auto [rank, ending] : ranks) {
                const Item item = items::readName(name, row, rank);
                // Item and draw are copied because both locals are gone when addItems returns. The
                // copied item still refers to its Material and views its shape word, so those must
                // outlive the picture.
                family.add(stem + ending + ".png", itemSize,
                           [item, draw = kind.draw](Canvas& c) { drawItem(c, item, draw); });
            }
        }
}

} // namespace isles::art
