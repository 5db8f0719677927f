#pragma once

#include "catalogue/allies.h"
#include "catalogue/skills_texts.h"

#include <array>

namespace isles::allyTable {

using namespace std::chrono_literals;
using namespace cardTexts;
using enum AllyType;
using enum SkillEffect;

// clang-format off
// name, type, rarity, shot image, base damage, damage step, shot interval, skill cool-down,
//     skill name, skill by level, card text
inline constexpr std::array<Ally, allyCount> allies{{
    // 001: the guide who walks every new hero into the first dungeon, and the only ally no summon can bring.
    {"Yuzune the Guide", longRangeAttack, 2, "bullet1", 27, 2.5, 6000ms, 120000,
     "Rapid shots", byLevels(multipleShots, {{0, 10}, {10, 11}, {21, 12}, {30, 13}, {40, 14}, {50, 15},
                                             {60, 16}, {70, 17}, {80, 18}, {90, 19}}), rapidAttacks},
    {"Shrine Maiden", backSupport, 1, "bullet2", 15, 1.6, 5000ms, 200000,
     "Healing Charm", perLevel(heal, 100, 5), healBy},
    {"Little Daruma", longRangeSupport, 1, "bullet3", 10.3, 1.3, 2000ms, 180000,
     "Stamina Boost", perLevel(recoverStamina, 100, 1), staminaBy},
    {"Foot Soldier Recruit", meleeSupport, 1, "bullet4", 21.5, 2.4, 9500ms, 170000,
     "Power Charger", byLevels(attackBoost, {{0, 5}, {31, 10}}), increaseDamage},
    {"Bandit", meleeSupport, 1, "bullet4", 12, 1.36, 3500ms, 190000,
     "Critical Slash", perTwentyLevels(criticalChanceBoost, 5000, 2000), doubleCriticalChance},
    {"Ninja Girl", meleeSupport, 1, "bullet5", 10, 1.29, 3000ms, 200000,
     "Soul Recover", perTenLevels(unlimitedStamina, 3000, 1000), noStaminaCostCapital},
    {"Cursed Armor", backSupport, 2, "bullet4", 28.8, 2.65, 9500ms, 150000,
     "Cursed Armoture", perTenLevels(defenceBoost, 20, 5), increaseDefence},
    {"Veteran Foot Soldier", meleeSupport, 2, "bullet4", 21.3, 2.1, 7000ms, 160000,
     "Carping Charger", perTwentyLevels(criticalChanceBoost, 7000, 3000), doubleCriticalChance},
    {"Sir Daruma", longRangeAttack, 2, "bullet3", 15.3, 1.58, 4500ms, 120000,
     "Rapid shots", perTenLevels(multipleShots, 6, 1), rapidAttacks},
    // 010
    {"Bunny Ninja Girl", meleeSupport, 2, "bullet5", 11, 1.5, 2500ms, 200000,
     "Soul Recover II", perTenLevels(unlimitedStamina, 5000, 2000), noStaminaCostCapital},
    {"Evil Spider", longRangeSupport, 2, "bullet6", 21.2, 2.18, 6500ms, 180000,
     "Venom Splash", perTwentyLevels(slowDown, 10000, 2000), slowEnemies},
    {"Geisha", backSupport, 2, "bullet7", 28, 2.7, 10000ms, 60000,
     "Blood Desire", perTwentyLevels(absorbHP, 30, -2), staminaForHealth},
    {"Monk", backSupport, 2, "bullet8", 22, 2.19, 7000ms, 30000,
     "Hymn of Replenish", perTenLevels(heal, 130, 60), healBy},
    {"Wrestler Girl Cyra", attritional, 3, "bullet9", 16.6, 1.61, 3000ms, 30000,
     "Stunner", fixedSkill(sacrificeHealth, 10), sacrificeTimes10},
    {"Sakura Blade Yuna", longRangeAttack, 3, "bullet10", 16.5, 1.75, 2500ms, 120000,
     "Sakura Ondo", fixedSkill(superAttackBurst, 100030), burst},
    {"Ninja Apprentice Tomoko", meleeSupport, 3, "bullet5", 24.4, 2.5, 5000ms, 160000,
     "Akarui Resilience", perTenLevels(recoverStamina, 130, 11), staminaByPoint},
    {"Ghost Ship Captain Eli", backSupport, 3, "bullet11", 26.5, 2.45, 5500ms, 200000,
     "Shadow Whisper", perTenLevels(invincible, 8000, 1000), preventDamage},
    {"Foot Soldier Captain", meleeSupport, 3, "bullet12", 21, 2.04, 4000ms, 180000,
     "Battle Cry", perTenLevels(criticalBurst, 5000, 2000), doubleCriticalBoth},
    {"Wild Cat Ninja Girl", meleeSupport, 3, "bullet5", 15.1, 1.58, 2500ms, 200000,
     "Soul Recover III", perTenLevels(unlimitedStamina, 8000, 4000), noStaminaCost},
    // 020
    {"Tamai the Blacksmith", meleeSupport, 3, "bullet4", 17.3, 1.94, 3500ms, 160000,
     "Masterwork Weapons", perTenLevels(recoverStamina, 140, 11), staminaByPoint},
    {"Mely the Maid", meleeSupport, 3, "bullet13", 24.6, 2.45, 5000ms, 150000,
     "Master's chores", perTenLevels(criticalChanceBoost, 8000, 3000), doubleCriticalChance},
    {"Mono-eye Bandit", backSupport, 3, "bullet4", 19.3, 2.4, 4500ms, 140000,
     "Bando Armoture", perTenLevels(defenceBoost, 25, 5), increaseDefence},
    {"Water Cursed Armor", meleeAttack, 3, "bullet4", 16, 1.8, 3000ms, 100000,
     "Ice Blast", perTenLevels(criticalDamageBoost, 30000, 2000), doubleCriticalDamage},
    {"Lightning Cursed Armor", meleeAttack, 3, "bullet14", 28.6, 3.07, 7000ms, 200000,
     "Lightning Blast", perTenLevels(superNova, 5, 1), novaTimes},
    {"Evil Daruma", longRangeAttack, 3, "bullet3", 36.7, 3.22, 8500ms, 100000,
     "Rapid shots II", perTenLevels(multipleShots, 8, 1), rapidAttacks},
    {"Spider Mutant", longRangeSupport, 3, "bullet6", 29.1, 2.82, 6500ms, 180000,
     "Molten Splash", perTenLevels(slowDown, 12000, 1000), slowEnemies},
    {"Red Label Geisha", backSupport, 3, "bullet7", 25, 2.82, 6000ms, 50000,
     "Blood Lust", byLevels(absorbHP, {{0, 25}, {10, 23}, {20, 21}, {40, 19}, {60, 17}, {80, 15}}), staminaForHealth},
    {"Evil Monk", backSupport, 3, "bullet8", 22.8, 2.37, 5000ms, 180000,
     "Hymn of Necromancy", perTenLevels(heal, 160, 80), healBy},
    {"Moonlight Ninja Kamiko", longRangeAttack, 4, "bullet4", 22.5, 2, 3000ms, 180000,
     "Total Reflection", perTenLevels(revengefulAttack, 15000, 2000), revenge},
    // 030
    {"Crazy Programmer Brisca", longRangeAttack, 4, "bullet15", 43.7, 3.9, 7500ms, 100000,
     "Psychic Hacking", fixedSkill(superAttackBurst, 30), burst},
    {"Possessed Bandit", backSupport, 4, "bullet12", 52.5, 5, 9500ms, 120000,
     "Titan's Armoture", perTenLevels(defenceBoost, 30, 5), increaseDefence},
    {"Spider Overlord", longRangeSupport, 4, "bullet6", 46, 4.42, 8500ms, 160000,
     "Creep Splash", perTenLevels(slowDown, 15000, 1000), slowEnemies},
    {"Black Label Geisha", meleeSupport, 4, "bullet7", 27, 2.6, 4500ms, 150000,
     "Dark Might", perTenLevels(attackBoost, 10, 10), increaseDamage},
    {"Possessed Monk", longRangeAttack, 4, "bullet8", 29.5, 2.72, 4500ms, 170000,
     "Hymn of Vampirism", perTenLevels(heal, 180, 100), healBy},
    {"Masaru the Sumo", attritional, 4, "bullet16", 54.8, 5.1, 10000ms, 30000,
     "Ozeki Smash", fixedSkill(sacrificeHealth, 30), sacrificeTimes30},
    {"Emma in War Armor", meleeSupport, 4, "bullet17", 20.7, 2.3, 3000ms, 170000,
     "Super Sonic Repulses", perTenLevels(criticalBurst, 8000, 3000), doubleCriticalBothPlayer},
    {"Mecha Armor Philip Mk I", longRangeAttack, 4, "bullet18", 37, 3.53, 6000ms, 90000,
     "Rapid Blasters", fixedSkill(superAttackBurst, 100030), burst},
    {"Rosa the Sorceress", magicalSupport, 4, "bullet11", 43.4, 4.2, 7500ms, 240000,
     "Rosa's Seduction", fixedSkill(absorbStamina, 100), healthForStamina},
    {"Lucia the Medic", backSupport, 4, "bullet19", 51, 4.7, 9000ms, 90000,
     "Swift Restoration", perTenLevels(heal, 70, 50), healBy},
    // 040: passive, so its icon must never rise in a fight.
    {"Kiki, Magical Teenage Girl", magicalSupport, 4, "bullet13", 17, 1.75, 2000ms, 999999999990000,
     "Magical Summoner", fixedSkill(magicFind, 100030), magicalItems},
    {"Blast Hammer Girl Jane", meleeAttack, 4, "bullet12", 56.4, 5, 10000ms, 200000,
     "Hammer Bash", perTenLevels(superNova, 10, 1), novaTimes},
    {"Stardust Prince Kai", backSupport, 4, "bullet12", 32, 2.8, 5000ms, 200000,
     "Stardust Memories", perTenLevels(invincible, 10000, 2000), preventDamage},
    // 043: passive, so its icon must never rise in a fight.
    {"Magical Painter Orwin", magicalSupport, 4, "bullet10", 49, 4.73, 9000ms, 9999999990000,
     "Mysterious Pick Pocket", fixedSkill(goldPlunder, 100030), moreGold},
    {"Ace, Thunder Blade", meleeSupport, 5, "bullet4", 19.4, 2.06, 2000ms, 150000,
     "Lightning Blaze", perTenLevels(attackBoost, 150, 15), increaseAttack},
    {"Gion the Geisha of Illusion", backSupport, 5, "bullet7", 64, 5.9, 8500ms, 200000,
     "Kimono of Illusions", perTenLevels(invincible, 15000, 2000), preventDamage},
    {"Marciana, Spider Queen", meleeSupport, 5, "bullet6", 52.6, 4.96, 7000ms, 180000,
     "Predator's Domination", perTenLevels(unlimitedStamina, 12000, 5000), noStaminaCost},
    {"Magma Dragon", longRangeAttack, 5, "bullet20", 67, 6.3, 9000ms, 70000,
     "Infernal Apocalypse", fixedSkill(superAttackBurst, 100030), bursts},
    {"Mecha Armor Drago Mk II", meleeSupport, 5, "bullet21", 62.2, 5.7, 8000ms, 160000,
     "Genetic Manipulation", perTenLevels(criticalBurst, 12000, 3000), doubleCriticalBoth},
    {"Goddess of Earth Gaia", backSupport, 5, "bullet22", 33.4, 3.12, 4000ms, 180000,
     "Gaia's Cradle", fixedSkill(heal, 999999), fullHealth},
    // 050
    {"Goddess of Night Nyx", meleeAttack, 5, "bullet23", 23.6, 2.4, 2500ms, 280000,
     "Final Thanatos", fixedSkill(superNova, 999999), destroyAll},
}};
// clang-format on

} // namespace isles::allyTable
