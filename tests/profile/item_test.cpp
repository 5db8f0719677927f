/*
 * Checks the pure functions behind an item: its value, the text form of its qualities, the names
 * of its stats and the form of its image key. Saved text is parsed strictly and must be written
 * back unchanged.
 */
#include "profile/item.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

Item itemOf(std::string_view quality, int attributes) {
    Item item;
    item.imageKey = "Sword9";
    item.qualities = *parseQualityString(quality);
    item.attributes = attributes;
    return item;
}

TEST(ItemValue, WeighsEachFieldByItsKindOfStat) {
    // The first field shows the weights: dmg counts 1 a point, def 4 and cr% 10, so def +2 is
    // worth 8. In the last row attributes is 1, and the second field adds nothing to the 13.
    const struct {
        std::string_view quality;
        int attributes;
        int value;
    } cases[] = {
        {"dmg +13 ", 1, 13},
        {"def +2  ", 1, 8},
        {"dmg +13  mHP +25  HPR +.01", 3, 18},
        {"dmg +13  mHP +25  StR +0.1", 3, 19},
        {"cre +12 ", 1, 2},
        {"cr% +3  ", 1, 30},
        {"crd +0.5", 1, 5},
        {"mSt +9  ", 1, 1},
        {"atr +7  ", 1, 7},
        {"dmg +13  mHP +25 ", 1, 13},
    };
    for (const auto& [quality, attributes, value] : cases)
        EXPECT_EQ(calculateItemValue(itemOf(quality, attributes)), value) << quality;
}

TEST(QualityString, IsReadOnceAndWrittenBackAsSaved) {
    // The text has to come back byte for byte, padding included, and .01 must not turn into 0.01.
    // "cr% +100" fills its eight characters without padding.
    for (const std::string_view text : {"dmg +3  ", "dmg +13  mHP +25 ", "dmg +13  mHP +25  HPR +.01", "cr% +100"}) {
        const auto fields = parseQualityString(text);
        ASSERT_TRUE(fields) << text;
        EXPECT_EQ(qualityString(*fields), text);
    }
    const auto fields = *parseQualityString("dmg +13  HPR +.01");
    EXPECT_EQ(fields[0].code, StatCode::dmg);
    EXPECT_EQ(fields[0].value, 13);
    EXPECT_EQ(fields[1].code, StatCode::HPR);
    EXPECT_DOUBLE_EQ(fields[1].value, 0.01);
}

TEST(QualityString, RefusesWhatIsNoWholeField) {
    // A field is a known code, a space, a plus sign and a number, padded to eight characters. One
    // space parts two fields, none follows the last, and three fields are the most, so the row of
    // four is refused.
    for (const std::string_view text :
         {"", "0", "dmg +3", "dmg +3   ", "xyz +3  ", "dmg -3  ", "dmg +3a ", "dmg + 3  ", "dmg +3 x",
          "dmg +3    mHP +25 ", "dmg +1   dmg +1   dmg +1   dmg +1  ", "dmg +...", "dmg +3  mHP +25 "})
        EXPECT_FALSE(parseQualityString(text)) << '"' << text << '"';
}

TEST(StatNames, TranslateEveryCodeAndNothingElse) {
    EXPECT_EQ(translateCode("mHP"), "max HP");
    EXPECT_EQ(translateCode("cr%"), "critical chance");
    EXPECT_EQ(translateCode("cre"), "cold resistance");
    EXPECT_EQ(translateCode("hre"), "holy resistance");
    EXPECT_EQ(translateCode(""), std::nullopt);
    EXPECT_EQ(translateCode("BtR"), std::nullopt);
}

TEST(ItemImageKey, NamesOnlyAPicture) {
    // "RingUncommon" is the one refused key in this list, as it has no number. The number has one
    // to three digits without a leading zero, and Rare may only follow Uncommon.
    for (const std::string_view key : {"Sword1", "Helm121", "RingUncommon", "Amulet12Uncommon", "Boots7UncommonRare"})
        EXPECT_EQ(isItemImageKey(key), key != "RingUncommon") << key;
    for (const std::string_view key :
         {"", "sword1", "Sword01", "Sword1Rare", "Sword1/../x", "../Sword1", "Sword1.png", "Shield3", "Sword1234"})
        EXPECT_FALSE(isItemImageKey(key)) << key;
}

} // namespace
} // namespace isles
