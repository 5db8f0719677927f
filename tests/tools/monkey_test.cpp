#include "monkey/monkey.h"

#include "disk/disk_files.h"
#include "profile/item_store.h"
#include "support/quiet_console.h"

#include <gmock/gmock.h>

#include <fstream>

namespace isles {
namespace {

/// Even seeds begin a new game with its intro and tutorial, odd ones as a returning player in town.
TEST(Monkey, BreaksNoRuleOverSeveralSeeds) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Monkey monkey(seed, SIXISLES_ASSET_FOLDER);
        const auto fault = monkey.play(400);
        EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
    }
}

TEST(Monkey, PlaysTheSameGameForTheSameSeed) {
    Monkey first(7, SIXISLES_ASSET_FOLDER);
    Monkey second(7, SIXISLES_ASSET_FOLDER);
    Monkey other(9, SIXISLES_ASSET_FOLDER);
    ASSERT_EQ(first.play(250), std::nullopt);
    ASSERT_EQ(second.play(250), std::nullopt);
    ASSERT_EQ(other.play(250), std::nullopt);
    EXPECT_EQ(first.summary(), second.summary());
    EXPECT_NE(first.summary()["time"], other.summary()["time"]);
}

/// A returning player who wears a sword: the title still fades out after the first tap, and only then does the town,
/// with the sword's damage in the hero's stats, open.
TEST(Monkey, WeighsTheWornItemsOnlyOnceTheTitleHasGone) {
    const ScratchFolder saves;
    for (const auto& [key, text] : {std::pair{"oldPlayer.data", "2"}, {"tutorial.data", "3"}})
        std::ofstream(saves.path() / key) << text;
    {
        QuietConsole console;
        DiskFiles files(saves.path());
        SaveStore store(files, console);
        ItemStore items(store);
        ASSERT_TRUE(items.addItem(
            ItemSlotKey::worn(EquipmentKind::sword),
            {"Sword1", "Sword", {{StatCode::dmg, 9, "9"}}, 1, ItemRank::common, EquipmentKind::sword, 0}));
    }
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        Monkey shopper(seed, SIXISLES_ASSET_FOLDER, saves.path(), Errand::shop);
        for (int step = 0; step < 3; ++step) {
            const auto fault = shopper.step();
            ASSERT_EQ(fault, std::nullopt) << fault.value_or("");
        }
    }
}

} // namespace
} // namespace isles
