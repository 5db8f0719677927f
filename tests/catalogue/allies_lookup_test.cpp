/*
 * Checks the named values listed for an ally at a given level, comparing names, order and the type
 * each value is held in.
 */
#include "catalogue/allies_lookup.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(AllyLookup, NamesEveryValueOfTheCardAndTheParty) {
    using Value = std::variant<std::string, std::int64_t, double>;
    const std::vector<AllyField> expected{
        {"petsName", Value{std::string("Foot Soldier Recruit")}},
        {"petsType", Value{std::string("Melee Support Type")}},
        {"petsRarity", Value{std::int64_t{1}}},
        {"petsBullet", Value{std::string("bullet4")}},
        {"petsSkillName", Value{std::string("Power Charger")}},
        {"petsDmg", Value{41.5}},
        {"petsAttackRate", Value{std::int64_t{9500}}},
        {"petsSkillCD", Value{std::int64_t{170000}}},
        {"petsSkill", Value{std::string("+ak000005")}},
        {"petsSkillDes", Value{std::string("Increase player's damage by 5% for 10 seconds.")}},
    };
    EXPECT_EQ(allyLookup({4, 5}), expected);
}

// Entry 7 is petsSkillCD, by the order listed above. Its value is far beyond 32 bits, and the
// variant must hold it as std::int64_t: the same number held as a double would not compare equal.
TEST(AllyLookup, KeepsTheHugeCoolDownOfAPassiveAllyWhole) {
    const auto fields = allyLookup({40, 0});
    EXPECT_EQ(fields[7].value, (std::variant<std::string, std::int64_t, double>{std::int64_t{999999999990000}}));
}

} // namespace
} // namespace isles
