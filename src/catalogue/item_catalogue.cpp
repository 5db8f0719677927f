#include "catalogue/item_catalogue.h"

#include "catalogue/item_rows_amulet.h"
#include "catalogue/item_rows_armor.h"
#include "catalogue/item_rows_boots.h"
#include "catalogue/item_rows_helm.h"
#include "catalogue/item_rows_ring.h"
#include "catalogue/item_rows_sword.h"

#include <fmt/format.h>

namespace isles {
namespace {

// Each family raises one stat that every fight reads. Swords add to each slash. Armour takes "def" off every enemy
// hit, and helms widen the health that those hits drain; as enemies hit for a third of the hero's health and more
// in the later isles, both keep a hero standing. Boots raise "mSt", the stamina that slashes spend: a field holds
// only three characters, and "StR" is so large per frame that 0.1 already adds a fifth to the base recovery, so
// it could not rise over 121 rows. Rings raise "cr%" in whole per cents, one more every three rows, since the
// critical draw is a whole number and a fraction of a per cent would change nothing. Amulets raise "HPR", the health
// regained every frame, fine enough in hundredths to grow row by row.
constexpr std::array families{
    ItemFamily{EquipmentKind::helm, StatCode::mHP, helmRows},
    ItemFamily{EquipmentKind::sword, StatCode::dmg, swordRows},
    ItemFamily{EquipmentKind::armor, StatCode::def, armorRows},
    ItemFamily{EquipmentKind::boots, StatCode::mSt, bootsRows},
    ItemFamily{EquipmentKind::amulet, StatCode::HPR, amuletRows},
    ItemFamily{EquipmentKind::ring, StatCode::crChance, ringRows},
};

constexpr bool inKindOrder() {
    for (std::size_t index = 0; index < families.size(); ++index)
        if (families[index].kind != allEquipmentKinds[index])
            return false;
    return true;
}
static_assert(inKindOrder(), "itemFamily looks a family up by its kind's place");

std::string imageKey(EquipmentKind kind, int row) {
    std::string family(equipmentKindText(kind));
    family.front() = static_cast<char>(family.front() - 'a' + 'A');
    return fmt::format("{}{}", family, row);
}

} // namespace

const ItemFamily& itemFamily(EquipmentKind kind) {
    return families.at(static_cast<std::size_t>(kind));
}

std::string statValueText(double value) {
    std::string text = fmt::format("{}", value);
    if (text.size() > 3 && text.starts_with("0."))
        text.erase(0, 1);
    return text;
}

std::optional<CatalogueItem> catalogueItem(EquipmentKind kind, int row) {
    if (row < 1 || row > itemRowCount)
        return std::nullopt;
    const ItemFamily& family = itemFamily(kind);
    const ItemRow& entry = family.rows.at(static_cast<std::size_t>(row - 1));
    return CatalogueItem{imageKey(kind, row), entry.name,
                         fmt::format("{} +{:<3}", statCodeText(family.stat), statValueText(entry.value)), kind,
                         entry.level};
}

} // namespace isles
