/*
 * Turns an item's written name into the values the drawing code works from. readName splits the
 * name at its spaces and looks up the make and material words in two constant tables, where an
 * unknown word throws std::invalid_argument instead of falling back to a default. The tables never
 * change, so the lookups need no setting up and share no mutable state. The Item methods then work
 * out wear, trim colour and seed afresh from the stored fields at each call; the sword's blade and
 * grip take their wear and trim from them.
 */
#include "item.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace isles::art::items {
namespace {

using namespace ink;

// Materials in roughly the order the rows reach them; the later ones carry a light of their own.
// clang-format off
constexpr std::array materials{
    //        word         body                           light                         dark                         fitting                      wrap                         stone
    Material{"Basic",     mix(steel, night, .35),        mix(steel, washi, .3),        mix(night, sumi, .4),        mix(bark, sumi, .35),        mix(bark, ochre, .25),       asagi},
    Material{"Copper",    mix(vermilion, ochre, .6),     mix(peach, gold, .3),         mix(bark, crimson, .3),      mix(bark, vermilion, .3),    bark,                        moss},
    Material{"Brass",     mix(gold, ochre, .55),         mix(gold, washi, .35),        mix(bark, ochre, .35),       mix(ochre, bark, .4),        crimson,                     vermilion},
    Material{"Bronze",    mix(ochre, bark, .35),         mix(gold, ochre, .45),        mix(bark, sumi, .3),         mix(ochre, gold, .3),        mix(crimson, bark, .45),     moss},
    Material{"Iron",      mix(steel, night, .62),        mix(steel, asagi, .2),        mix(sumi, night, .3),        mix(sumi, bark, .3),         mix(bark, sumi, .25),        vermilion},
    Material{"Steel",     mix(steel, washi, .15),        washi,                        mix(indigo, night, .4),      mix(sumi, night, .5),        mix(night, indigo, .25),     asagi},
    Material{"Silver",    mix(washi, steel, .55),        washi,                        mix(indigo, wisteria, .4),   mix(steel, washi, .4),       wisteria,                    mix(wisteria, washi, .3)},
    Material{"Gold",      mix(gold, ochre, .1),          mix(gold, washi, .55),        mix(ochre, bark, .45),       mix(gold, washi, .2),        crimson,                     vermilion},
    Material{"Jade",      mix(moss, pine, .45),          mix(moss, ghost, .45),        mix(pine, sumi, .35),        gold,                        pine,                        mix(moss, ghost, .3)},
    Material{"Lunar",     mix(washi, asagi, .35),        washi,                        mix(indigo, night, .3),      mix(indigo, asagi, .4),      night,                       ghost,                 mix(ghost, washi, .3)},
    Material{"Demon",     mix(crimson, vermilion, .35),  mix(vermilion, peach, .35),   mix(crimson, sumi, .55),     mix(sumi, crimson, .25),     mix(crimson, sumi, .35),     gold,                  vermilion.withAlpha(.55)},
    Material{"Dragon",    mix(pine, asagi, .35),         mix(moss, ghost, .35),        mix(pine, sumi, .55),        gold,                        crimson,                     vermilion,             mix(gold, vermilion, .3).withAlpha(.55)},
    Material{"Storm",     mix(indigo, asagi, .2),        mix(ghost, washi, .2),        mix(night, sumi, .3),        mix(night, indigo, .4),      night,                       ghost,                 ghost.withAlpha(.7)},
    Material{"Divine",    mix(washi, gold, .22),         washi,                        mix(ochre, bark, .25),       gold,                        mix(washi, vermilion, .1),   vermilion,             mix(gold, washi, .4)},
    Material{"Cloth",     mix(indigo, asagi, .12),       mix(indigo, asagi, .6),      mix(night, sumi, .4),        mix(washi, indigo, .2),      washi,                       asagi,                 transparent, false},
    Material{"Leather",   mix(bark, ochre, .45),         mix(ochre, peach, .35),       mix(bark, sumi, .4),         mix(bark, sumi, .2),         mix(ochre, washi, .3),       gold,                  transparent, false},
    Material{"Straw",     mix(ochre, gold, .45),         mix(gold, washi, .5),         mix(ochre, bark, .5),        mix(bark, ochre, .3),        mix(crimson, bark, .2),      gold,                  transparent, false},
    Material{"Hide",      mix(bark, ochre, .25),         mix(ochre, washi, .25),       mix(bark, sumi, .5),         mix(washi, ochre, .35),      mix(bark, sumi, .35),        gold,                  transparent, false},
    Material{"Lacquer",   mix(crimson, vermilion, .25),  mix(vermilion, peach, .3),    mix(crimson, sumi, .6),      gold,                        mix(sumi, night, .4),        gold,                  transparent, false},
    Material{"Wooden",    mix(bark, ochre, .5),          mix(ochre, peach, .3),        mix(bark, sumi, .35),        mix(bark, sumi, .3),         vermilion,                   gold,                  transparent, false},
    Material{"Wood",      mix(bark, ochre, .6),          mix(ochre, washi, .25),       mix(bark, sumi, .3),         mix(bark, sumi, .25),        vermilion,                   gold,                  transparent, false},
    Material{"Cloud",     mix(washi, ghost, .15),        washi,                        mix(asagi, indigo, .35),     mix(washi, gold, .3),        mix(asagi, washi, .3),       gold,                  mix(washi, ghost, .4)},
    Material{"Coral",     mix(vermilion, peach, .3),     mix(peach, washi, .4),        mix(crimson, bark, .35),     gold,                        mix(crimson, sumi, .2),      mix(peach, washi, .3)},
    Material{"Pearl",     mix(washi, wisteria, .12),     washi,                        mix(wisteria, indigo, .3),   mix(steel, washi, .4),       mix(wisteria, washi, .3),    mix(washi, peach, .15)},
    Material{"Moonstone", mix(steel, washi, .4),         washi,                        mix(indigo, night, .2),      mix(steel, washi, .3),       indigo,                      mix(asagi, ghost, .5),  mix(ghost, asagi, .3).withAlpha(.5)},
    Material{"Paper",     mix(washi, ochre, .08),        washi,                        mix(ochre, bark, .45),       vermilion,                   mix(washi, crimson, .55),    vermilion,             transparent, false},
    Material{"Bone",      mix(washi, ochre, .28),        washi,                        mix(ochre, bark, .55),       mix(bark, ochre, .3),        mix(bark, crimson, .3),      mix(crimson, vermilion, .3), transparent, false},
    Material{"Spirit",    mix(asagi, ghost, .45),        mix(ghost, washi, .4),        mix(indigo, night, .2),      mix(indigo, asagi, .3),      mix(indigo, ghost, .2),      ghost,                 ghost.withAlpha(.75)},
    Material{"Phoenix",   mix(vermilion, gold, .3),      mix(gold, washi, .45),        mix(crimson, bark, .4),      gold,                        crimson,                     gold,                  mix(vermilion, gold, .5).withAlpha(.65)},
};
// clang-format on

struct MakeWord {
    std::string_view word;
    Make make;
};

// A word must match exactly, capital letter included. Make::plain has no entry because readName
// supplies it when the make word is left out, so "Plain" written in a name throws. A new make
// needs a row here before a name can reach it, and a case in Item::wear() if it should look worn.
constexpr MakeWord makes[] = {
    {"Battered", Make::battered},
    {"Cracked", Make::cracked},
    {"Chipped", Make::chipped},
    {"Crippled", Make::crippled},
    {"Scratched", Make::scratched},
    {"Faded", Make::faded},
    {"Tattered", Make::tattered},
    {"Mended", Make::mended},
    {"Notched", Make::notched},
    {"Dull", Make::dull},
    {"Frayed", Make::frayed},
    {"Simple", Make::simple},
    {"Worn", Make::worn},
    {"Iron", Make::iron},
    {"Thick", Make::thick},
    {"Hardened", Make::hardened},
    {"Reinforced", Make::reinforced},
    {"Honed", Make::honed},
    {"Tempered", Make::tempered},
    {"Polished", Make::polished},
    {"Engraved", Make::engraved},
    {"Inlaid", Make::inlaid},
    {"Famed", Make::famed},
    {"Lined", Make::lined},
    {"Sturdy", Make::sturdy},
    {"Painted", Make::painted},
    {"Crested", Make::crested},
    {"Gilded", Make::gilded},
    {"Padded", Make::padded},
    {"Fine", Make::fine},
    {"Laced", Make::laced},
    {"Studded", Make::studded},
    {"Swift", Make::swift},
    {"Etched", Make::etched},
    {"Gemmed", Make::gemmed},
    {"Carved", Make::carved},
    {"Inscribed", Make::inscribed},
    {"Blessed", Make::blessed},
    {"Knotted", Make::knotted},
    {"Tasselled", Make::tasselled},
    {"Beaded", Make::beaded},
};

// Splits at single spaces and drops empty pieces, so leading, trailing and doubled spaces do no
// harm: "Iron  Katana" still gives two words. The results are views into the caller's characters,
// which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view name) {
    std::vector<std::string_view> words;
    while (!name.empty()) {
        auto space = name.find(' ');
        // A space at position 0 means an empty piece, from a leading or a doubled space.
        if (space != 0)
            words.push_back(name.substr(0, space));
        // The last word has no space after it; substr has already taken it up to the end. Without
        // this break, npos + 1 would wrap round to 0, nothing would be removed and the loop would
        // add the same word forever.
        if (space == std::string_view::npos)
            break;
        name.remove_prefix(space + 1);
    }
    return words;
}

} // namespace

// Finds the table entry by exact word. The reference points into the constant table, so it stays
// valid for the whole run of the program.
const Material& material(std::string_view word) {
    auto it = std::find_if(materials.begin(), materials.end(), [&](const Material& m) { return m.word == word; });
    if (it == materials.end())
        throw std::invalid_argument("no item material called " + std::string(word));
    return *it;
}

// Same exact search as material(), over the make words. "Iron" stands in both tables; readName
// decides by position which of the two is asked.
Make make(std::string_view word) {
    auto it = std::find_if(std::begin(makes), std::end(makes), [&](const MakeWord& m) { return m.word == word; });
    if (it == std::end(makes))
        throw std::invalid_argument("no item make called " + std::string(word));
    return it->make;
}

// The words are read from the end: shape last, material before it, and an optional make in front.
// "Iron Katana" is thus a plain sword of the material Iron, while "Iron Steel Katana" is a Steel
// one with the make iron. The shape is not looked up here; for a sword an unknown one throws
// later, when drawSword calls patternOf. Row and rank are stored as given.
Item readName(std::string_view name, int row, Rank rank) {
    auto words = wordsOf(name);
    // This has to come before the indexing below: with fewer than two words, n - 2 would wrap
    // round, as the size is unsigned.
    if (words.size() < 2 || words.size() > 3)
        throw std::invalid_argument("an item is named by its make, material and shape: " + std::string(name));
    const auto n = words.size();
    // Braces evaluate from left to right, so when both words are unknown the error names the
    // material.
    return {material(words[n - 2]), n == 3 ? make(words[0]) : Make::plain, words[n - 1], row, rank};
}

// The level is used as a number as well as a case: the sword's blade darkens by .12 for each step,
// so a battered one is mixed .24 towards the dark colour and a worn one .12.
int Item::wear() const {
    switch (make) {
    case Make::battered:
    case Make::cracked:
    case Make::chipped:
    case Make::crippled:
    case Make::scratched:
    case Make::faded:
    case Make::tattered:
        // At this level the blade also gets its rust spots, except when cracked.
        return 2;
    case Make::mended:
    case Make::notched:
    case Make::dull:
    case Make::frayed:
    case Make::simple:
    case Make::worn:
        return 1;
    // New makes land here unless listed above. Zero also matters to the blade: a sword with a
    // wrapped grip shows its wavy temper line only when unworn.
    default:
        return 0;
    }
}

// The rank overrides the caller's colour only for uncommon and rare items; otherwise the argument
// comes back unchanged, so callers pass the colour they would use anyway.
Colour Item::rankTrim(Colour common) const {
    switch (rank) {
    case Rank::uncommon:
        // Before :: the compiler skips variables when looking up a name, so this rank is not the
        // member tested in the switch.
        return rank::blue;
    case Rank::rare:
        return rank::gold;
    default:
        return common;
    }
}

// The same shape, row and rank give the same seed on every run. Make and material are left out, so
// items differing only in those share one.
std::uint64_t Item::seed() const {
    std::uint64_t h = 1469598103934665603ULL;
    for (char ch : shape)
        h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    // The row goes into the upper half and the rank into the low bits, so neither disturbs the
    // other: row 3 flips bits 32 and 33 only.
    return h ^ (static_cast<std::uint64_t>(row) << 32) ^ static_cast<std::uint64_t>(rank);
}

} // namespace isles::art::items
