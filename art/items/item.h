#pragma once

#include "kit/canvas.h"
#include "kit/colour.h"

#include <cstdint>
#include <string_view>

namespace isles::art::items {

enum class Rank { common, uncommon, rare };

// What a piece is made of, as printed: the body with its lit and shaded tones, the fittings (guards, rims,
// rivets), the wrap (grips, cords, linings), a stone where it carries one, and the light some materials give off.
struct Material {
    std::string_view word;
    Colour body, light, dark, fitting, wrap, stone;
    Colour aura = transparent;
    bool metal = true;
};

// The word before the material: how worn or how finely made the piece is.
enum class Make {
    plain,
    // worn down
    battered,
    cracked,
    chipped,
    crippled,
    scratched,
    faded,
    tattered,
    mended,
    notched,
    dull,
    frayed,
    simple,
    worn,
    // the old words of the first swords
    iron,
    thick,
    hardened,
    reinforced,
    // finished
    honed,
    tempered,
    polished,
    engraved,
    inlaid,
    famed,
    lined,
    sturdy,
    painted,
    crested,
    gilded,
    padded,
    fine,
    laced,
    studded,
    swift,
    etched,
    gemmed,
    carved,
    inscribed,
    blessed,
    knotted,
    tasselled,
    beaded,
};

// One picture's item: its row's name read into words, the row and the rank.
struct Item {
    const Material& material;
    Make make;
    std::string_view shape; // the last word of the name: "Katana", "Hood"
    int row = 1;            // 1 to 121
    Rank rank = Rank::common;

    // From 0 at the first row to 1 at the last: later rows are drawn grander.
    double grandeur() const { return (row - 1) / 120.0; }
    // 2 for broken or battered, 1 for used, 0 for sound.
    int wear() const;
    bool ranked() const { return rank != Rank::common; }
    // The colour of the cords, tassels and stones that mark the rank; the material's own below it.
    Colour rankTrim(Colour common) const;
    std::uint64_t seed() const;
};

const Material& material(std::string_view word);
Make make(std::string_view word);

// The row's name read into its material, make and shape words; throws on a word no picture knows.
Item readName(std::string_view name, int row, Rank rank);

// Everything is drawn in a square of 60 units around (0, 0), whatever the picture's size.
constexpr double half = 30;

namespace rank {
constexpr Colour blue = mix(ink::indigo, ink::asagi, .35);
constexpr Colour paleBlue = mix(ink::asagi, ink::ghost, .45);
constexpr Colour gold = ink::gold;
constexpr Colour paleGold = mix(ink::gold, ink::washi, .5);
} // namespace rank

// Behind the piece: a blue halo for Uncommon, gold rays for Rare, and the piece's own light.
void aura(Canvas& c, const Item& item);
// Over the piece: the glints that finish a ranked item.
void glints(Canvas& c, const Item& item);
// A four-pointed glint.
void sparkle(Canvas& c, double x, double y, double r, Colour colour);
// A tassel hanging from (x, y), its cord and head in one colour.
void tassel(Canvas& c, double x, double y, double length, Colour colour, double degrees = 0);

void drawSword(Canvas& c, const Item& item);
void drawHelm(Canvas& c, const Item& item);
void drawArmour(Canvas& c, const Item& item);
void drawBoots(Canvas& c, const Item& item);
void drawRing(Canvas& c, const Item& item);
void drawAmulet(Canvas& c, const Item& item);

} // namespace isles::art::items
