#pragma once

#include "sitter.h"

namespace isles::art {

// The feel of a skill, as its banner shows it behind the ally.
enum class Feel {
    volley,    // shot after shot
    healing,   // leaves and a soft green light
    stamina,   // golden wind
    power,     // red rays of strength
    critical,  // sparks off a keen edge
    guard,     // a shell of plates
    venom,     // a web and green drops
    bloodPact, // crimson drops drawn in
    veil,      // the spirit's mist that turns blows aside
    storm,     // lightning
    burst,     // a blast of light
    charm,     // hearts and petals
    fortune,   // gold coins
    mirror,    // shards turning blows back
    smash,     // a blow that shakes the ground
    darkness,  // the dark moon that ends everything
};

// Who an ally is on its pictures: the sitter, its colour, its rarity's grandeur and its skill.
struct AllyLook {
    Sitter sitter;
    Colour colour;
    int rarity;
    Feel feel;
};

void allyIcon(Canvas& c, const AllyLook& ally);
void allyShadowIcon(Canvas& c, const AllyLook& ally);
void allyCard(Canvas& c, const AllyLook& ally);
void allyBanner(Canvas& c, const AllyLook& ally);

// The skill's effect over a band of the given size, its centre at the origin.
void feelEffect(Canvas& c, Feel feel, double width, double height);

} // namespace isles::art
