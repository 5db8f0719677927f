/*
 * Holds the wording of skill effects as compile-time constants, either a whole sentence or one
 * parted around a single gap. The middle value says which of a skill's figures belongs in the gap,
 * its parameter or its seconds, so that figure stays out of the words. A line has room for one
 * such figure; where an effect has a second, that one is written into the words and must be kept
 * in step with the effect by hand.
 */
#pragma once

#include "catalogue/skills_growth.h"

// The skills' lines on the ally cards. Allies that share an effect do not always share its wording; each keeps its
// own.
namespace isles::cardTexts {

// The spaces around the gap belong to the words: with 5 in it, this reads "Perform rapid attacks
// of 5 times."
inline constexpr CardText rapidAttacks{"Perform rapid attacks of ", Shown::parameter, " times."};
inline constexpr CardText slowEnemies{"Slow down enemies by half for ", Shown::seconds, " seconds."};
inline constexpr CardText healBy{"Heal the player by ", Shown::parameter, " HP."};
inline constexpr CardText fullHealth{"Recover full health."};
inline constexpr CardText staminaBy{"Recover the player's stamina by ", Shown::parameter, ""};
inline constexpr CardText staminaByPoint{"Recover the player's stamina by ", Shown::parameter, "."};
inline constexpr CardText preventDamage{"Prevent all damages to player for ", Shown::seconds, " seconds."};
// Differs from the next line by one capital letter, so joining the two would change what a card
// says.
inline constexpr CardText noStaminaCostCapital{"Unlimited Stamina for ", Shown::seconds, " seconds."};
inline constexpr CardText noStaminaCost{"Unlimited stamina for ", Shown::seconds, " seconds."};
// The gap is taken by the percentage, so the ten seconds stand in the words, here and in the next
// two lines.
inline constexpr CardText increaseDamage{"Increase player's damage by ", Shown::parameter, "% for 10 seconds."};
inline constexpr CardText increaseAttack{"Increase player's attack by ", Shown::parameter, "% for 10 seconds."};
inline constexpr CardText increaseDefence{"Increase player's defence by ", Shown::parameter, "% for 10 seconds."};
inline constexpr CardText doubleCriticalDamage{"Double player's critical damage for ", Shown::seconds, " seconds."};
inline constexpr CardText doubleCriticalChance{"Double the player's critical chance for ", Shown::seconds, " seconds."};
inline constexpr CardText doubleCriticalBoth{"Double critical damage and chance for ", Shown::seconds, " seconds."};
inline constexpr CardText doubleCriticalBothPlayer{"Double the player's critical damage and chance for ",
                                                   Shown::seconds, " seconds."};
// The gap holds the price in health, while the stamina gained is fixed in the words.
inline constexpr CardText staminaForHealth{"Recover the player's stamina by 75% with the cost of ", Shown::parameter,
                                           "% HP."};
inline constexpr CardText healthForStamina{"Sacrifice all the stamina for 75% health."};
inline constexpr CardText burst{"Perform an ultimate rapid shots burst."};
inline constexpr CardText bursts{"Perform an ultimate rapid shots bursts."};
inline constexpr CardText novaTimes{"All enemies suffer damages equal to ", Shown::parameter,
                                    " times of this card's attack."};
inline constexpr CardText destroyAll{"Destroy all enemies."};
inline constexpr CardText revenge{"The lower the player HP is, the higher damage the player deals for ", Shown::seconds,
                                  " seconds."};
// The factor is part of the words. A player at 50 HP loses 49, which makes 490 damage here and
// 1470 in the next line.
inline constexpr CardText sacrificeTimes10{"Player loses all but 1 HP and deals HP lost x10 damage to all enemies."};
inline constexpr CardText sacrificeTimes30{"Player loses all but 1 HP and deals HP lost x30 damage to all enemies."};
inline constexpr CardText magicalItems{"Double the chance of getting magical items."};
inline constexpr CardText moreGold{"Double the amount of gold plunder."};

} // namespace isles::cardTexts
