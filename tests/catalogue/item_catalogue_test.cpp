/*
 * Checks the equipment catalogue, in which each kind has a family of rows numbered from 1 and
 * catalogueItem turns a row into an item. The first swords are pinned by value, and loops then
 * hold every row of every kind to the same rules: a quality text that reads back to the row's
 * value, values and levels that never fall, and names that are unique and short. The quality text
 * has a fixed width, and the helper that reads it depends on that.
 */
#include "catalogue/item_catalogue.h"

#include <gmock/gmock.h>

#include <charconv>
#include <set>

namespace isles {
namespace {

struct GivenSword {
    int row;
    std::string_view name;
    // Eight characters: a three-letter stat code, " +", then a number padded with spaces to three
    // places. The trailing spaces count in the comparison.
    std::string_view quality;
    int level;
};

TEST(ItemCatalogue, FirstSwordsAreTheOnesEveryGameStartsWith) {
    constexpr std::array given{
        GivenSword{1, "Cracked Basic Sword", "dmg +3  ", 0},
        GivenSword{2, "Simple Basic Sword", "dmg +4  ", 0},
        GivenSword{3, "Basic Sword", "dmg +5  ", 1},
        GivenSword{4, "Iron Basic Sword", "dmg +6  ", 1},
        GivenSword{5, "Crippled Basic Sabre", "dmg +7  ", 2},
        GivenSword{6, "Tattered Basic Sabre", "dmg +8  ", 3},
        GivenSword{7, "Thick Basic Sword", "dmg +9  ", 4},
        GivenSword{8, "Hardened Basic Sword", "dmg +10 ", 4},
        GivenSword{9, "Basic Sabre", "dmg +13 ", 5},
        GivenSword{10, "Hardened Basic Sabre", "dmg +16 ", 5},
        GivenSword{11, "Reinforced Basic Sabre", "dmg +19 ", 6},
    };
    for (const auto& sword : given) {
        const auto item = catalogueItem(EquipmentKind::sword, sword.row);
        // An ASSERT, because the lines below dereference the item; an empty one ends the test
        // here.
        ASSERT_TRUE(item) << sword.row;
        EXPECT_EQ(item->name, sword.name);
        EXPECT_EQ(item->quality, sword.quality) << sword.name;
        EXPECT_EQ(item->level, sword.level) << sword.name;
    }
}

TEST(ItemCatalogue, RowNineIsTheBasicSabre) {
    const auto item = catalogueItem(EquipmentKind::sword, 9);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->imageKey, "Sword9");
    EXPECT_EQ(item->name, "Basic Sabre");
    EXPECT_EQ(item->quality, "dmg +13 ");
    EXPECT_EQ(item->kind, EquipmentKind::sword);
    EXPECT_EQ(item->level, 5);
}

// Reads the number from places 5 to 7 and cuts it at the first space: "dmg +13 " gives "13 ", then
// "13", then 13. A number that fills all three places has no space, and substr then keeps it
// whole. Unreadable text leaves the value at 0. The caller checks the length first, since substr
// throws when the text is shorter than 5.
double fieldNumber(std::string_view quality) {
    std::string_view digits = quality.substr(5, 3);
    digits = digits.substr(0, digits.find(' '));
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Every row the loot can ask for must turn into a whole item: a field it can read back, a kind that fits the slot
// of the family's name, and a level a hero can reach.
TEST(ItemCatalogue, EveryRowIsACompleteItemOfItsFamily) {
    for (const auto kind : allEquipmentKinds) {
        const ItemFamily& family = itemFamily(kind);
        std::string familyName(equipmentKindText(kind));
        // Raises the first letter, so "sword" gives the image key "Sword9" for row 9. It works
        // only for a name that starts with a lower-case a to z.
        familyName.front() = static_cast<char>(familyName.front() - 'a' + 'A');
        for (int row = 1; row <= itemRowCount; ++row) {
            const auto item = catalogueItem(kind, row);
            ASSERT_TRUE(item) << familyName << row;
            EXPECT_EQ(item->imageKey, familyName + std::to_string(row));
            EXPECT_EQ(item->kind, kind);
            ASSERT_EQ(item->quality.size(), 8u) << item->name;
            EXPECT_EQ(parseStatCode(item->quality.substr(0, 3)), family.stat) << item->name;
            EXPECT_EQ(item->quality.substr(3, 2), " +") << item->name;
            // Rows count from 1 but the array from 0. Comparing the text with the row's value
            // shows that no digits were lost in fitting three places.
            EXPECT_DOUBLE_EQ(fieldNumber(item->quality), family.rows[static_cast<std::size_t>(row - 1)].value)
                << item->name << " '" << item->quality << "'";
            EXPECT_GE(item->level, 0);
            EXPECT_LE(item->level, 99) << item->name;
        }
    }
}

TEST(ItemCatalogue, LaterRowsAreNeverWeakerNorEasierToWear) {
    for (const auto kind : allEquipmentKinds) {
        const ItemRows& rows = itemFamily(kind).rows;
        for (std::size_t index = 1; index < rows.size(); ++index) {
            EXPECT_GE(rows[index].value, rows[index - 1].value) << rows[index].name;
            EXPECT_GE(rows[index].level, rows[index - 1].level) << rows[index].name;
            // Neighbouring rows may share a value, but over three steps it must rise, so at most
            // three rows in succession can be equal.
            if (index >= 3) {
                EXPECT_GT(rows[index].value, rows[index - 3].value) << rows[index].name;
            }
        }
    }
}

TEST(ItemCatalogue, EveryNameIsItsOwnAndFitsTheLootCard) {
    // Declared outside the loops, so a name may not repeat in another kind either.
    std::set<std::string_view> names;
    for (const auto kind : allEquipmentKinds)
        for (const auto& row : itemFamily(kind).rows) {
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
            EXPECT_LE(row.name.size(), 24u) << row.name;
        }
}

TEST(ItemCatalogue, RowsOutsideTheCatalogueGiveNothing) {
    EXPECT_FALSE(catalogueItem(EquipmentKind::ring, 0));
    EXPECT_FALSE(catalogueItem(EquipmentKind::ring, itemRowCount + 1));
    EXPECT_TRUE(catalogueItem(EquipmentKind::ring, itemRowCount));
}

// The number has three places. "0.05" would need four, so it drops its leading zero, while "0.5"
// fits and keeps it.
TEST(ItemCatalogue, StatValuesTakeTheShortestTextThatFitsAField) {
    const std::array<std::pair<double, std::string_view>, 6> cases{
        {{13, "13"}, {100, "100"}, {0.05, ".05"}, {0.5, "0.5"}, {1.5, "1.5"}, {3, "3"}}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(statValueText(value), text) << value;
}

} // namespace
} // namespace isles
