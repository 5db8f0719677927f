/*
 * Flattens an ally's record and its stats at one level into a list of named values, taking the
 * skill text from petsSkillDes. An id out of range throws from ally() before anything is built.
 */
#include "catalogue/allies_lookup.h"

#include "catalogue/allies.h"

namespace isles {

std::vector<AllyField> allyLookup(PetKey key) {
    const Ally& record = ally(key.id);
    const AllyStats stats = allyStats(key);
    const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(stats.petsAttackRate);
    // The conversions are spelled out because a string_view does not turn into a std::string
    // implicitly.
    return {
        {"petsName", std::string(record.petsName)},
        {"petsType", std::string(allyTypeText(record.petsType))},
        {"petsRarity", std::int64_t{record.petsRarity}},
        {"petsBullet", std::string(record.petsBullet)},
        {"petsSkillName", std::string(record.petsSkillName)},
        {"petsDmg", stats.petsDmg},
        {"petsAttackRate", std::int64_t{interval.count()}},
        {"petsSkillCD", stats.petsSkillCD},
        {"petsSkill", stats.petsSkill.text()},
        {"petsSkillDes", petsSkillDes(key)},
    };
}

} // namespace isles
