#pragma once

#include "catalogue/codes.h"
#include "catalogue/skills.h"
#include "catalogue/skills_growth.h"
#include "engine/time.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace isles {

inline constexpr int allyMaxLevel = 99;

/// The role an ally plays, as its card names it.
enum class AllyType {
    meleeSupport,
    backSupport,
    longRangeAttack,
    longRangeSupport,
    meleeAttack,
    magicalSupport,
    attritional,
};

/// "Melee Support Type" and the like.
std::string_view allyTypeText(AllyType type);

/// What an ally is, at every level. The card is laid out for the longest texts here: the name of ally 045 (27
/// bytes) and ally 029's skill text from level 90 on (78 bytes).
struct Ally {
    std::string_view petsName;
    AllyType petsType;
    /// Stars on its card, 1 to 5. The summon's draw does not read it.
    int petsRarity;
    /// The shot's image is "images/" + petsBullet + ".png".
    std::string_view petsBullet;
    /// Shot damage at level L: baseDamage + L x damageStep x 5 / 3.
    double baseDamage;
    double damageStep;
    /// Between two shots, at every level.
    Duration petsAttackRate;
    /// A count, not a time: in a fight the cool-down shade loses 60 / petsSkillCD of its height every frame.
    std::int64_t petsSkillCD;
    std::string_view petsSkillName;
    SkillGrowth petsSkill;
    CardText petsSkillDes;
};

/// What an ally brings into a party slot at one level.
struct AllyStats {
    /// Kept with its fraction; the cards show its floor.
    double petsDmg;
    Duration petsAttackRate;
    std::int64_t petsSkillCD;
    SkillCode petsSkill;

    friend bool operator==(const AllyStats&, const AllyStats&) = default;
};

/// Every id 1 to 50 has a record; another throws std::out_of_range.
const Ally& ally(int id);

/// Every key that PetKey::parse gives has a row: ids 1 to 50 at levels 0 to 99. Another throws std::out_of_range.
AllyStats allyStats(PetKey key);

/// The skill's line on the card at this level.
std::string petsSkillDes(PetKey key);

/// Total experience that a level needs: 100 x L x L. Levels 0 to 99; there is no level 100 to reach.
constexpr std::int64_t petsRequiredExp(int level) {
    if (level < 0 || level > allyMaxLevel)
        throw std::out_of_range("ally level");
    return std::int64_t{100} * level * level;
}

/// The highest level whose threshold the experience reaches.
constexpr int petLevel(std::int64_t experience) {
    int level = 0;
    while (level < allyMaxLevel && experience >= petsRequiredExp(level + 1))
        ++level;
    return level;
}

} // namespace isles
