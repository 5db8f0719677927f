/*
 * Turns an ally's id and level into its record, its stats and its card text, with ids
 * range-checked in ally() before the table is read.
 */
#include "catalogue/allies.h"

#include "catalogue/allies_table.h"

#include <array>

namespace isles {
namespace {

// Indexed by the value of AllyType, so the texts must stay in the enum's order.
constexpr std::array<std::string_view, 7> allyTypeTexts{
    "Melee Support Type", "Back Support Type",    "Long Range Attack Type", "Long Range Support Type",
    "Melee Attack Type",  "Magical Support Type", "Attritional Type"};

} // namespace

std::string_view allyTypeText(AllyType type) {
    return allyTypeTexts.at(static_cast<std::size_t>(type));
}

const Ally& ally(int id) {
    if (id < 1 || id > allyCount)
        throw std::out_of_range("ally id");
    return allyTable::allies[static_cast<std::size_t>(id - 1)];
}

// Ally 1 at level 3 deals 27 + 3 x 2.5 x 5 / 3 = 39.5; level 0 gives the base damage alone.
AllyStats allyStats(PetKey key) {
    const Ally& record = ally(key.id);
    // The order of these operations is part of the damage: it decides where the fraction falls.
    const double damage = record.baseDamage + key.level * record.damageStep * 5 / 3;
    return {damage, record.petsAttackRate, record.petsSkillCD, skillAtLevel(record.petsSkill, key.level)};
}

std::string petsSkillDes(PetKey key) {
    const Ally& record = ally(key.id);
    return cardText(record.petsSkillDes, skillAtLevel(record.petsSkill, key.level));
}

} // namespace isles
