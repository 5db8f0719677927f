/*
 * Compares the texts, colours and sizes on the inventory page with values worked out by hand from
 * the items given below. Holding an item shows each stat as it would become, with the difference
 * in brackets; the release either makes the change or takes the preview back. The bare hero has 30
 * damage and a stored stamina recovery of 0.5. Number formatting, the experience bar and the
 * toasts are checked alongside.
 */
#include "town/inventory_fixture.h"
#include "ui/number_text.h"

namespace isles {
namespace {

// 0.1 + 0.2 is 0.30000000000000004 as a double; keeping fourteen digits rounds the tail away and
// leaves 0.3. Minus zero loses its sign.
TEST(NumberText, WritesTheShortestFormUpToFourteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.5 * 30, "15"},      {0.1 + 0.2, "0.3"}, {2.5, "2.5"}, {-3, "-3"}, {-0.0, "0"}, {1.0 / 3, "0.33333333333333"},
        {0.01 + 0.02, "0.03"}, {3722, "3722"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << value;
}

struct StatTextsTest : InventoryFixture {
    StatTextsTest() {
        // Stat strings have fixed columns: a three-character code, a space, four characters of
        // value, then a space before the next code. Short values are padded, hence the blanks at
        // the ends, and .02 drops its leading zero to fit.
        give(sword, makeItem(EquipmentKind::sword, "dmg +10 "));
        give(bag(1), makeItem(EquipmentKind::sword, "dmg +13 ", 2, ItemRank::rare));
        give(bag(2), makeItem(EquipmentKind::boots, "StR +0.1 HPR +.02"));
        give(bag(3), makeItem(EquipmentKind::ring, "lre +12  cr% +3   crd +0.5", 0, ItemRank::uncommon));
        startGame();
        open();
    }

    // Keeps the same order as statColours(), so a position in one list means the same line in the
    // other.
    std::vector<std::string> statLines() const {
        std::vector<std::string> texts;
        for (const Node line : {lines().HP, lines().stamina, lines().damage, lines().def, lines().HPR, lines().StR,
                                lines().crChance, lines().crd})
            texts.push_back(line.text());
        return texts;
    }
    std::vector<Colour> statColours() const {
        std::vector<Colour> colours;
        for (const Node line : {lines().HP, lines().stamina, lines().damage, lines().def, lines().HPR, lines().StR,
                                lines().crChance, lines().crd})
            colours.push_back(colourOf(line));
        return colours;
    }
    std::vector<std::string> tooltipLines() const {
        const ItemInfo& info = inventory->tooltip->itemInfo;
        return {info.name.text(),       info.rank.text(),       info.level.text(), info.quality[0].text(),
                info.quality[1].text(), info.quality[2].text(), info.value.text()};
    }
};

using testing::Each;
using testing::ElementsAre;

constexpr Colour plain = black;

TEST_F(StatTextsTest, AStrongerSwordIsPreviewedAsAGainOnTheDamageLineAlone) {
    // The held sword replaces the worn one in the preview: 30 + 13 = 43, which is 3 above the
    // present 40. The finger stays down, since a release would end the preview.
    hold(bag(1), {200, 120});
    EXPECT_THAT(statLines(), ElementsAre("HP: 500/500 (+0)", "Stamina: 100/100 (+0)", "Damage: 43 (+3)",
                                         "Defence: 3 (+0)", "HP recover: 0 (+0)", "Stamina recover: 15/s (+0)",
                                         "Critical chance: 2% (+0%)", "Critical damage: X2 (+0)"));
    EXPECT_THAT(statColours(), ElementsAre(plain, plain, StatPanel::gain, plain, plain, plain, plain, plain));
}

// The panel multiplies stamina recovery by 30, so 0.5 + 0.1 = 0.6 reads 18/s. Health recovery is
// printed unscaled, so .02 reads 0.02.
TEST_F(StatTextsTest, StaminaRecoveryIsShownPerSecondAndHealthRecoveryAsStored) {
    hold(bag(2), {200, 120});
    EXPECT_EQ(lines().StR.text(), "Stamina recover: 18/s (+3)");
    EXPECT_EQ(colourOf(lines().StR), StatPanel::gain);
    EXPECT_EQ(lines().HPR.text(), "HP recover: 0.02 (+0.02)");
    // Once dropped on its slot, the item counts in the plain value and the bracket goes.
    send(TouchPhase::moved, slotCentre(ItemSlotKey::worn(EquipmentKind::boots)));
    send(TouchPhase::ended, slotCentre(ItemSlotKey::worn(EquipmentKind::boots)));
    EXPECT_EQ(lines().StR.text(), "Stamina recover: 18/s");
    EXPECT_EQ(lines().HPR.text(), "HP recover: 0.02");

    hold(ItemSlotKey::worn(EquipmentKind::boots), {200, 120});
    EXPECT_EQ(lines().StR.text(), "Stamina recover: 15/s (-3)");
    EXPECT_EQ(colourOf(lines().StR), StatPanel::loss);
    EXPECT_EQ(lines().HPR.text(), "HP recover: 0 (-0.02)");
}

TEST_F(StatTextsTest, TakingTheSwordOffShowsTheLossAndTheReleaseThePlainPanel) {
    // Holding the worn sword previews the hero without it: 40 - 10 = 30. The release puts it back,
    // and the plain 40 returns.
    hold(sword, {200, 120});
    EXPECT_EQ(lines().damage.text(), "Damage: 30 (-10)");
    EXPECT_EQ(colourOf(lines().damage), StatPanel::loss);
    send(TouchPhase::ended, {200, 120});
    EXPECT_EQ(lines().damage.text(), "Damage: 40");
    EXPECT_THAT(statColours(), Each(plain));
}

TEST_F(StatTextsTest, TheTooltipNamesTheItemItsFieldsAndItsPriceInTheRanksColours) {
    hold(bag(3), {100, 100});
    EXPECT_THAT(tooltipLines(),
                ElementsAre("Ring of the test", "Uncommon ring", "Required Lv:0", "lightning resistance+12 ",
                            "critical chance+3  ", "critical damage+0.5", "Selling price: 37"));
    // Kept as a reference: the tooltip refills the same nodes for the next item, so info also
    // serves the checks on the second item below.
    const ItemInfo& info = inventory->tooltip->itemInfo;
    EXPECT_EQ(colourOf(info.name), ItemTooltip::uncommonColour);
    EXPECT_EQ(colourOf(info.rank), ItemTooltip::uncommonColour);
    EXPECT_EQ(colourOf(info.level), ItemTooltip::levelColour);
    EXPECT_LE(info.quality[0].bounds().right, info.background.bounds().right);
    send(TouchPhase::ended, {100, 100});

    hold(bag(1), {100, 100});
    EXPECT_THAT(tooltipLines(), ElementsAre("Sword of the test", "Rare sword", "Required Lv:2", "damage+13 ", "", "",
                                            "Selling price: 13"));
    EXPECT_EQ(colourOf(info.name), ItemTooltip::rareColour);
    EXPECT_EQ(colourOf(info.level), ItemTooltip::lowLevelColour);
}

TEST_F(StatTextsTest, ANameTooLongForOneLineTakesTwoAtFullSizeInABoxThatHoldsEveryLine) {
    Item longNamed = makeItem(EquipmentKind::sword, "dmg +3   def +2   crd +0.1");
    longNamed.name = "Tempered Lunar Wakizashi";
    give(bag(4), longNamed);
    // The item arrives after the page was opened, so its icon has to be added by hand before it
    // can be held.
    inventory->addItemIcon(bag(4));
    const ItemInfo& info = inventory->tooltip->itemInfo;
    const auto drawnSize = [this](Node text) {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.object->content == text.text())
                return item.object->fontSize;
        // A text that is not drawn yields 0, which fails the check for size 12.
        return 0.0;
    };
    // Letters of the test are as high as their size: a second 12-point line makes the box 12 points taller.
    const struct {
        ItemSlotKey slot;
        const char* name;
        double boxHeight;
    } cases[] = {{bag(4), "Tempered Lunar\nWakizashi", 162}, {bag(1), "Sword of the test", 150}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        constexpr Point finger{200, 300};
        hold(each.slot, finger);
        EXPECT_EQ(info.name.text(), each.name);
        EXPECT_EQ(drawnSize(info.name), 12);
        const Box box = info.background.bounds();
        EXPECT_DOUBLE_EQ(box.size().height, each.boxHeight);
        EXPECT_DOUBLE_EQ(box.bottom, finger.y) << "it still opens upwards from a finger low on the stage";
        // Walks the lines from top to bottom: each must start below the end of the one before and
        // stop above the box's lower edge, so none overlap when the name takes two rows.
        double above = box.top;
        for (const Node line :
             {info.name, info.rank, info.level, info.quality[0], info.quality[1], info.quality[2], info.value}) {
            const Box lineBox = line.bounds();
            EXPECT_GT(lineBox.top, above) << line.text();
            EXPECT_LT(lineBox.bottom, box.bottom) << line.text();
            above = lineBox.bottom;
        }
        send(TouchPhase::ended, finger);
    }
}

TEST_F(StatTextsTest, TheExperienceBarMeasuresTowardsTheNextLevel) {
    EXPECT_EQ(lines().exp.text(), "EXP: 0/200");
    // The bar keeps a hundredth of its width at zero experience: 0 + 0.01 here, and 2500 / 3200 +
    // 0.01 = 0.79125 below. At the top level it is exactly 1, and the 5 surplus points do not
    // show.
    EXPECT_DOUBLE_EQ(lines().expBar.xScale(), 0.01);
    inventory.close();
    progress.profile.setPlayerExp(requiredExp(3) + 700);
    open();
    EXPECT_EQ(lines().level.text(), "Lv: 3");
    EXPECT_EQ(lines().exp.text(), "EXP: 2500/3200");
    EXPECT_DOUBLE_EQ(lines().expBar.xScale(), 2500.0 / 3200 + 0.01);
    inventory.close();
    progress.profile.setPlayerExp(requiredExp(maxPlayerLevel) + 5);
    open();
    EXPECT_EQ(lines().exp.text(), "EXP: MAX");
    EXPECT_EQ(lines().expBar.xScale(), 1);
}

// The second toast appears at 2000 ms and is still fully visible 2999 ms later. Had it kept the
// first one's clock, it would have faded long before that.
TEST_F(StatTextsTest, ANewToastReplacesTheOldAndEachFadesOnItsOwnTime) {
    toast.itemMenuMessage("You cannot equip this item here.");
    const Node first = toast.itemMenuMessageText();
    engine.advance(2000ms);
    toast.itemMenuMessage("You have not reached required level of the item.");
    EXPECT_FALSE(first);
    const Node second = toast.itemMenuMessageText();
    EXPECT_EQ(second.position(), Toast::centre);
    engine.advance(2999ms);
    EXPECT_EQ(second.alpha(), 1);
    engine.advance(201ms);
    EXPECT_EQ(second.alpha(), 0);
    EXPECT_TRUE(second) << "a faded toast stays until the next";
}

TEST_F(StatTextsTest, AToastShownOnThePageOutlivesIt) {
    // Boots on the sword's slot are refused, which raises the toast; it is not part of the page
    // and so survives the close.
    drag(bag(2), sword);
    inventory.close();
    EXPECT_EQ(toastText(), "You cannot equip this item here.");
    EXPECT_EQ(toast.itemMenuMessageText().alpha(), 1);
}

} // namespace
} // namespace isles
