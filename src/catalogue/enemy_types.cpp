/*
 * Keeps the part of an enemy that does not depend on its level: names, sizes, scale, attack type
 * and bullet. Rows are found by position, since no row carries its own number, and attack types
 * are turned into text by position too. Both tables are constants, so the look-ups hand out
 * references and views without copying. A number outside either table ends in std::out_of_range.
 */
#include "catalogue/enemies.h"

#include <array>
#include <stdexcept>
#include <string>

namespace isles {
namespace {

using enum AttackType;

// Lets a row without a bullet say so in one word. It is an empty optional, not the text "none".
constexpr std::optional<std::string_view> none = std::nullopt;

// Sprite, display name, hit box and image width and height, scale in front of the hero, attack type, bullet.
// Types 25 to 30 are the bosses; 27 charges like an ordinary champion, and lays bombs by its sprite name alone.
constexpr std::array<EnemyType, enemyTypeCount> enemyTypes{{
    {"ninjaGirl", "Ninja Girl", 100, 190, 256, 256, 0.7, both, "ninjaBullet"},
    {"samurai", "Cursed Armor", 100, 320, 256, 512, 0.7, melee, none},
    {"ashigaru", "Foot Soldier Recruit", 70, 200, 180, 256, 1, charge, none},
    {"ashigaru2", "Veteran Foot Soldier", 70, 200, 180, 256, 1, charge, none},
    {"ashigaru3", "Foot Soldier Captain", 70, 200, 180, 256, 1, championCharger, none},
    {"bandit", "Bandit", 70, 250, 180, 256, 1, melee, none},
    {"bandit2", "Mono-eye Bandit", 70, 250, 180, 256, 1, melee, none},
    {"bandit3", "Possessed Bandit", 70, 250, 180, 256, 1, championCharger, none},
    {"samurai2", "Water Cursed Armor", 70, 220, 180, 256, 1.3, championCharger, none},
    {"samurai3", "Lightning Cursed Bandit", 70, 220, 180, 256, 1.3, championCharger, none},
    {"daruma", "Daruma", 100, 100, 128, 128, 1, both, "darumaBullet"},
    {"daruma2", "Sir Daruma", 100, 100, 128, 128, 1, both2, "darumaBullet"},
    {"daruma3", "Evil Daruma", 100, 100, 128, 128, 1, both3, "darumaBullet"},
    {"spider", "Evil Spider", 100, 200, 256, 256, 1, spider, "spiderBullet"},
    {"spider2", "Spider Mutant", 100, 200, 256, 256, 1, spider, "spiderBullet"},
    {"spider3", "Spider Overlord", 100, 200, 256, 256, 1, championSpider, "spiderBullet"},
    {"geisha", "Geisha", 65, 200, 175, 256, 1.2, both, "geishaBullet"},
    {"geisha2", "Red Label Geisha", 65, 200, 175, 256, 1.2, both2, "geishaBullet"},
    {"geisha3", "Black Label Geisha", 65, 200, 175, 256, 1.2, both3, "geishaBullet"},
    {"monk", "Monk", 65, 200, 175, 256, 1, both, "monkBullet"},
    {"monk2", "Evil Monk", 65, 200, 175, 256, 1, both, "monkBullet"},
    {"monk3", "Possessed Monk", 65, 200, 175, 256, 1, both, "monkBullet"},
    {"ninjaGirl2", "Bunny Ninja Girl", 100, 190, 175, 175, 1, both2, "ninjaBullet"},
    {"ninjaGirl3", "Wild Cat Ninja Girl", 100, 190, 175, 175, 1, both3, "ninjaBullet"},
    {"banditBoss", "Ace, Thunder Blade", 80, 230, 480, 320, 1, banditBoss, none},
    {"samuraiBoss", "Mecha Armor Philip Mk I", 80, 200, 480, 320, 1.25, samuraiBoss, "samuraiBullet"},
    {"darumaBoss", "Emma in War Armor", 80, 230, 480, 320, 1, championCharger, "darumaBullet"},
    {"spiderBoss", "Marciana, Spider Queen", 60, 200, 256, 256, 1.2, spiderBoss, none},
    {"geishaBoss", "Gion the Geisha of Illusion", 200, 170, 292, 193, 1, geishaBoss, "geishaBullet"},
    {"sumoBoss", "Masaru the Sumo", 390, 290, 480, 320, 1, sumoBoss, "geishaBullet"},
}};

// The enumerator's numeric value is the index, so the texts must stand in the order of AttackType.
// Some differ from the enumerator's name, as "both 2" does from both2.
constexpr std::array attackTypeTexts{
    "both",       "both 2",      "both 3",     "melee",      "charge",  "champion charger", "spider", "champion spider",
    "banditBoss", "samuraiBoss", "spiderBoss", "geishaBoss", "sumoBoss"};
// Catches a text added or left out, but not two in the wrong order. It measures up to sumoBoss,
// which therefore has to stay the last enumerator.
static_assert(attackTypeTexts.size() == static_cast<std::size_t>(AttackType::sumoBoss) + 1);

} // namespace

// The view refers to a string literal, so it never expires. A value cast from a number beyond the
// table throws in at().
std::string_view attackTypeText(AttackType type) {
    return attackTypeTexts.at(static_cast<std::size_t>(type));
}

// Types count from 1 and rows from 0: type 1 reads row 0, "ninjaGirl", and type 30 reads row 29,
// "sumoBoss".
const EnemyType& enemyType(int type) {
    // Has to come before the subtraction and cast below: type 0 would become -1 and then a huge
    // unsigned index, and operator[] is not required to check it.
    if (type < 1 || type > enemyTypeCount)
        throw std::out_of_range("no enemy type " + std::to_string(type));
    return enemyTypes[static_cast<std::size_t>(type - 1)];
}

} // namespace isles
