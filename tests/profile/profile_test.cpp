/*
 * Checks how the player's progress is loaded, changed and saved: experience and level, money and
 * supplies, hero and name, worn items and the tutorial stage. Progress builds its parts over one
 * set of in-memory files, while narrower tests make a Profile on a SaveStore directly. A change is
 * either saved at once or gathered in a SaveBatch for store.save(), and a second Profile on the
 * same store reads back the result. Bad saved text must give a default and stay on the disk. Worn
 * items join the hero's stats only when initializePlayerStat() is called after loading.
 */
#include "profile/progress.h"
#include "support/memory_files.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

struct ProfileTest : testing::Test {
    MemoryFiles files;
    RecordingConsole console;
};

TEST(Level, FollowsTheExperienceAndRaisesTheMaximumHealth) {
    // Level n starts at 200 * n * n experience: 199 is still level 0, 800 is 200 * 4 and so level
    // 2, and 500000 is 200 * 2500 and so level 50. Level 99 is the last, so a further million
    // changes neither level nor health.
    const struct {
        std::int64_t playerExp;
        int level;
        double maxHealth;
    } cases[] = {
        {0, 0, 500},
        {199, 0, 500},
        {200, 1, 511},
        {800, 2, 522},
        {1800, 3, 533},
        {3200, 4, 545},
        {20000, 10, 619},
        {500000, 50, 1404},
        {200 * 99 * 99, 99, 3722},
        {200 * 99 * 99 + 1'000'000, 99, 3722},
    };
    for (const auto& [playerExp, level, maxHealth] : cases) {
        EXPECT_EQ(playerLevel(playerExp), level) << playerExp;
        EXPECT_EQ(levelMaxHealth(level), maxHealth) << level;
    }
    EXPECT_EQ(nextRequiredExp(98), 200 * 99 * 99);
    // No threshold follows the top level, so callers have to handle an empty result.
    EXPECT_EQ(nextRequiredExp(99), std::nullopt);
}

TEST(Level, AResultScreenStepStopsAtEachThresholdButKeepsAllAtTheTop) {
    EXPECT_EQ(heroExpStep(0, 150).playerExp, 150);
    EXPECT_FALSE(heroExpStep(0, 150).levelUp);
    // 900 would be enough for level 2, which starts at 800, but one step goes no further than the
    // next threshold, 200. A gain across several levels therefore takes several steps.
    EXPECT_EQ(heroExpStep(0, 900).playerExp, 200);
    EXPECT_TRUE(heroExpStep(0, 900).levelUp);
    EXPECT_TRUE(heroExpStep(1, 800).levelUp) << "reaching the threshold exactly is a level";
    // Without a next threshold there is nothing to stop at, so the experience is passed through
    // whole and no level is reported.
    EXPECT_EQ(heroExpStep(99, 3'000'000).playerExp, 3'000'000);
    EXPECT_FALSE(heroExpStep(99, 3'000'000).levelUp);
}

TEST_F(ProfileTest, AFirstStartHasTheNewGamesValues) {
    Progress progress(files, console);
    const Profile& profile = progress.profile;
    EXPECT_EQ(profile.oldPlayer(), HeroKind::none);
    // The name has no default of its own, so a new game reads the store's general default text, 0.
    EXPECT_EQ(profile.playerName(), "0");
    EXPECT_EQ(profile.playerExp(), 0);
    EXPECT_EQ(profile.playerLevel(), 0);
    EXPECT_EQ(profile.money(), 200);
    EXPECT_EQ(profile.diamondCount(), 55);
    EXPECT_EQ(profile.potion(), 6);
    EXPECT_EQ(profile.staminaPotion(), 6);
    EXPECT_EQ(profile.bomb(), 5);
    EXPECT_EQ(progress.hero.playerStat, basePlayerStat());
    EXPECT_EQ(progress.hero.currentHP, 500);
    EXPECT_EQ(progress.hero.currentStamina, 100);
    EXPECT_TRUE(progress.allies.entry(4).owned());
    EXPECT_FALSE(progress.allies.party(1) || progress.allies.party(2) || progress.allies.party(3));
    EXPECT_TRUE(progress.dungeons.dungeonAvailable({1, Tier::a}));
    // Pins the number of files a first start makes; a new saved key that is loaded at the start
    // changes it.
    EXPECT_EQ(files.fileCount(), 835U);
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(ProfileTest, AFirstStartCutShortAnywhereLeavesEveryDefaultToTheNextStart) {
    for (const CrashOutcome outcome : everyCrashOutcome()) {
        // A default is a few bytes written in one go, which no crash tears.
        if (outcome.content == CrashOutcome::Content::torn)
            continue;
        // Tries one crash point in every 97, namely 1, 98, 195 and so on, until a start gets
        // through before its crash point is reached.
        for (int n = 1;; n += 97) {
            MemoryFiles disk;
            disk.crashAt(n);
            try {
                const Progress started(disk, console);
                break;
            } catch (const MemoryFiles::Crash&) {
            }
            MemoryFiles after = disk.restarted(outcome);
            RecordingConsole restartConsole;
            const Progress restarted(after, restartConsole);
            // Files that the crash left missing or empty are filled in silently, since neither is
            // a sign of damage to the player's data.
            EXPECT_THAT(restartConsole.lines, IsEmpty()) << "crashed at " << n;
            EXPECT_EQ(after.fileCount(), 835U);
            // Looks at the text of each file and not just the count, so an empty leftover or a
            // wrong default would show up.
            for (const std::string& key : after.list())
                EXPECT_EQ(after.text(key), SaveStore::defaultValue(key)) << key << ", crashed at " << n;
        }
    }
}

TEST_F(ProfileTest, TheSavedExperienceGivesTheLevelAndItsHealth) {
    files.put("exp.data", "200");
    Progress progress(files, console);
    EXPECT_EQ(progress.profile.playerLevel(), 1);
    EXPECT_EQ(progress.hero.playerStat[StatCode::mHP], 511);
    // Current health is filled to the maximum of the loaded level and not to the 500 of level 0.
    EXPECT_EQ(progress.hero.currentHP, 511);
}

TEST_F(ProfileTest, TheWornItemsJoinTheStatsOnce) {
    {
        SaveStore store(files, console);
        ItemStore items(store);
        items.addItem(ItemSlotKey::worn(EquipmentKind::helm),
                      {"Helm3", "Cap", *parseQualityString("def +2  "), 1, ItemRank::common, EquipmentKind::helm, 0});
        items.addItem(
            ItemSlotKey::worn(EquipmentKind::sword),
            {"Sword9", "Basic Sabre", *parseQualityString("dmg +13 "), 1, ItemRank::common, EquipmentKind::sword, 5});
        items.addItem(ItemSlotKey::worn(EquipmentKind::ring),
                      {"Ring4UncommonRare", "Band", *parseQualityString("cr% +1   mHP +25  HPR +.01"), 3,
                       ItemRank::rare, EquipmentKind::ring, 4});
        // The same sabre in the bag must add nothing; if it counted as well, the damage below
        // would be 56 and not 43.
        items.addItem(ItemSlotKey::bag(1), {"Sword9", "Basic Sabre", *parseQualityString("dmg +13 "), 1,
                                            ItemRank::common, EquipmentKind::sword, 5});
    }
    Progress progress(files, console);
    EXPECT_EQ(progress.hero.playerStat, basePlayerStat()) << "until the title has gone";
    // Loading has left the stats at their base values. This call adds the worn items and then
    // fills the current health to the raised maximum, 500 + 25 = 525.
    initializePlayerStat(progress.hero, progress.items);
    const PlayerStat& stat = progress.hero.playerStat;
    EXPECT_EQ(stat[StatCode::def], 5);
    EXPECT_EQ(stat[StatCode::dmg], 43);
    EXPECT_EQ(stat[StatCode::crChance], 3);
    EXPECT_EQ(stat[StatCode::mHP], 525);
    EXPECT_DOUBLE_EQ(stat[StatCode::HPR], 0.01);
    EXPECT_EQ(progress.hero.currentHP, 525);
    EXPECT_EQ(progress.hero.currentStamina, 100);
}

TEST_F(ProfileTest, ALevelReachedInPlayKeepsTheItemsHealth) {
    Hero hero(1);
    // Stands for a worn item: 511 at level 1 plus 25 is 536.
    hero.playerStat[StatCode::mHP] += 25;
    hero.currentHP = 3;
    hero.reachLevel(2);
    // Reaching level 2 adds the difference between the levels, 522 - 511 = 11, to the present
    // maximum: 536 + 11 = 547. Setting it to the level's own 522 would lose the item's 25. The
    // current health of 3 is filled up as well.
    EXPECT_EQ(hero.playerStat[StatCode::mHP], 547);
    EXPECT_EQ(hero.currentHP, 547);
}

TEST_F(ProfileTest, ASaleAddsGoldSavesItAndTellsTheCounters) {
    SaveStore store(files, console);
    Profile profile(store);
    int told = 0;
    // The callback refers to the local `told`, and the returned Task is what ends the listening.
    const Task listening = profile.onPurseChange([&] { ++told; });
    // Adds to the purse and does not replace it: 200 + 350 = 550.
    EXPECT_TRUE(profile.updateMoney(350));
    EXPECT_EQ(profile.money(), 550);
    EXPECT_THAT(files.text("money.data"), Optional(std::string("550")));
    profile.add(Supply::potion, -1);
    EXPECT_EQ(told, 1) << "potions have no counter in town";
    listening.cancel();
    profile.add(Supply::diamondCount, -30);
    EXPECT_EQ(told, 1);
}

TEST_F(ProfileTest, APaymentAndItsGoodsAreOneChange) {
    SaveStore store(files, console);
    Profile profile(store);
    SaveBatch change;
    // With a batch given, the new amounts wait in it, so the payment (200 - 150 = 50) and the
    // goods (6 + 3 = 9) reach the files through one save.
    profile.add(Supply::money, -150, change);
    profile.add(Supply::potion, 3, change);
    EXPECT_TRUE(store.save(change));
    Profile loaded(store);
    EXPECT_EQ(loaded.money(), 50);
    EXPECT_EQ(loaded.potion(), 9);
}

TEST_F(ProfileTest, TheHeroAndNameAreSavedTogether) {
    SaveStore store(files, console);
    Profile profile(store);
    EXPECT_TRUE(profile.chooseHero(HeroKind::youngLad, "Kaito"));
    Profile loaded(store);
    EXPECT_EQ(loaded.oldPlayer(), HeroKind::youngLad);
    EXPECT_EQ(loaded.playerName(), "Kaito");
    EXPECT_THAT(files.text("oldPlayer.data"), Optional(std::string("2")));
}

TEST_F(ProfileTest, ASavedValueThatCannotBeUsedCountsAsItsDefaultAndIsLeftAlone) {
    // Numbers must be plain digits within range: a sign, a leading space, a fraction, an exponent
    // or a hex prefix is refused, and 20 nines don't fit in 64 bits. A hero has to be a known
    // kind. The long name has 27 bytes, and the last three are malformed UTF-8: a lead byte with
    // nothing after it, an overlong form and a surrogate.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"money.data", "abc"},
        {"money.data", "-5"},
        {"money.data", "12.5"},
        {"money.data", "inf"},
        {"money.data", "nan"},
        {"money.data", " 200"},
        {"money.data", "99999999999999999999"},
        {"diamond.data", "1e400"},
        {"exp.data", "0x10"},
        {"potion.data", "+3"},
        {"oldPlayer.data", "3"},
        {"oldPlayer.data", "../1"},
        {"playerName.data", "A name that is far too long"},
        {"playerName.data", "Caf\xC3"},
        {"playerName.data", "\xC0\xAF"},
        {"playerName.data", "\xED\xA0\x80"},
    };
    // The store is gone once the lambda returns, so only values that were loaded at construction
    // may be read from this profile. The tutorial stage, which is read on demand, is not one of
    // them.
    const Profile fresh = [] {
        MemoryFiles disk;
        RecordingConsole lines;
        SaveStore store(disk, lines);
        return Profile(store);
    }();
    for (const auto& [key, text] : cases) {
        MemoryFiles disk;
        RecordingConsole lines;
        // A second, good value that differs from its default of 5, to show that one bad file
        // doesn't reset the others.
        disk.put("bomb.data", "9");
        disk.put(key, text);
        SaveStore store(disk, lines);
        const Profile profile(store);
        EXPECT_EQ(profile.money(), fresh.money()) << key << " " << text;
        EXPECT_EQ(profile.diamondCount(), fresh.diamondCount()) << key << " " << text;
        EXPECT_EQ(profile.playerExp(), fresh.playerExp()) << key << " " << text;
        EXPECT_EQ(profile.potion(), fresh.potion()) << key << " " << text;
        EXPECT_EQ(profile.oldPlayer(), fresh.oldPlayer()) << key << " " << text;
        EXPECT_EQ(profile.playerName(), fresh.playerName()) << key << " " << text;
        EXPECT_EQ(profile.bomb(), 9) << "the other values load as usual";
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr(key))) << text;
        EXPECT_THAT(disk.text(key), Optional(std::string(text)));
    }
}

TEST_F(ProfileTest, ANameOfTwentyBytesOfUtf8IsKept) {
    // Sixteen characters, four of which take two bytes, make exactly 20 bytes. The length is
    // counted in bytes, and a name that reaches the limit is still accepted.
    files.put("playerName.data", "Ré Åsa Ōkami Zoë");
    SaveStore store(files, console);
    EXPECT_EQ(Profile(store).playerName(), "Ré Åsa Ōkami Zoë");
    EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(ProfileTest, TheTutorialStageIsReadWhenFirstAskedFor) {
    SaveStore store(files, console);
    Profile profile(store);
    // Constructing the Profile must not make this file; the first call of tutorialStage() reads
    // it.
    EXPECT_EQ(files.text("tutorial.data"), std::nullopt);
    EXPECT_EQ(profile.tutorialStage(), TutorialStage::firstTutorial);
    profile.setTutorialStage(TutorialStage::allyTutorial);
    EXPECT_EQ(Profile(store).tutorialStage(), TutorialStage::allyTutorial);
    // Written behind the store's back. The next Profile still sees the 7, so the store reads the
    // file again, and an unknown stage falls back to the first one with one console line.
    files.put("tutorial.data", "7");
    EXPECT_EQ(Profile(store).tutorialStage(), TutorialStage::firstTutorial);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("tutorial.data")));
}

TEST_F(ProfileTest, AStageThatCouldNotBeSavedIsStillTheOneOnTheDisk) {
    SaveStore store(files, console);
    Profile profile(store);
    EXPECT_EQ(profile.tutorialStage(), TutorialStage::firstTutorial);
    files.makeReadOnly();
    EXPECT_FALSE(profile.setTutorialStage(TutorialStage::secondTutorial));
    // Unlike a moved item, a stage is not kept in memory when its save fails; the profile goes on
    // answering with what the disk holds.
    EXPECT_EQ(profile.tutorialStage(), TutorialStage::firstTutorial);
}

} // namespace
} // namespace isles
