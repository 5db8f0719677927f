/*
 * Checks that the pictures and sounds the game asks for stand on the lists of what is drawn and
 * made. Two readers turn those lists into sets, which the fixture holds for its tests. The names
 * to look up come from a scan of the source for literals that stand whole, and from loops that
 * build the rest out of the catalogue tables and fixed counts. Only names are compared; no picture
 * or sound is opened.
 */
#include "catalogue/allies.h"
#include "catalogue/dungeon_table.h"
#include "catalogue/enemies.h"
#include "catalogue/item_catalogue.h"
#include "catalogue/map_layout.h"
#include "profile/profile.h"
#include "town/iap_products.h"
#include "ui/sound_bank.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

namespace isles {
namespace {

/// The names of art/pictures.txt, as the game asks for them ("images/frame.png"); the art's own check holds the
/// drawing to that list, so a name missing here is a picture the player would find missing.
std::set<std::string> listedPictures() {
    // If the list cannot be opened the set stays empty, so lookups fail instead of passing
    // unnoticed.
    std::ifstream in(std::filesystem::path(SIXISLES_SOURCE_FOLDER) / "art/pictures.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, file;
        // Only the second word of a line is kept and whatever follows it is ignored. A blank line,
        // or one with a single word, fails the extraction and adds nothing.
        if (!line.starts_with('#') && words >> family >> file)
            names.insert(file);
    }
    return names;
}

/// The sounds the build renders: the names of the list "set(sounds ...)" in art/sound/CMakeLists.txt, some of them
/// quoted since they hold a blank.
std::set<std::string> listedSounds() {
    std::ifstream in(std::filesystem::path(SIXISLES_SOURCE_FOLDER) / "art/sound/CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::size_t start = text.find("set(sounds");
    // The first closing bracket after the start ends the list, so no name in it may hold one. With
    // no start found, this search finds nothing either, and the check below returns an empty set.
    const std::size_t end = text.find(')', start);
    std::set<std::string> names;
    if (start == std::string::npos || end == std::string::npos)
        return names;
    // 10 is the length of "set(sounds", so the words begin just after it.
    std::istringstream words(text.substr(start + 10, end - start - 10));
    std::string name;
    // std::quoted reads a bare word up to the next blank, but a quoted one up to its closing
    // quote, so "Sample 484.ogg" comes out as one name without its quotes.
    while (words >> std::quoted(name))
        names.insert(name);
    return names;
}

/// Every whole picture or sound name written as one literal in the game's code; the formats with numbers in braces
/// are spelt out by the tests below.
std::set<std::string> namesInTheCode() {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(SIXISLES_SOURCE_FOLDER) / "src")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
            // The text after a quote runs to the next quote, brace or line end. Only a quote makes
            // it a whole literal: "images/chain{}.png" stops at its brace and is dropped.
            const std::size_t close = text.find_first_of("\"{\n", open + 1);
            if (close == std::string::npos || text[close] != '"')
                continue;
            const std::string literal = text.substr(open + 1, close - open - 1);
            if ((literal.starts_with("images/") && literal.ends_with(".png")) ||
                (literal.starts_with("sounds/") && literal.ends_with(".ogg")))
                names.insert(literal);
            // Goes on from the closing quote, which would otherwise be taken for the start of the
            // next literal.
            open = close;
        }
    }
    return names;
}

struct AssetNames : testing::Test {
    // An expectation, not an assertion, so one run names every missing picture.
    void expectPicture(const std::string& name) const {
        EXPECT_TRUE(pictures.contains(name)) << name << " is asked for but not drawn";
    }
    void expectSound(const std::string& name) const {
        EXPECT_TRUE(sounds.contains(name)) << name << " is played but not made";
    }

    // GoogleTest builds a new fixture for each test, so both lists are read afresh every time.
    std::set<std::string> pictures = listedPictures();
    std::set<std::string> sounds = listedSounds();
};

TEST_F(AssetNames, EveryPictureAndSoundTheCodeNamesWhole) {
    const std::set<std::string> named = namesInTheCode();
    // Guards against an empty scan, with which the loop below would pass without checking
    // anything.
    ASSERT_TRUE(named.contains("images/frame.png") && named.contains("sounds/itemmenu1.ogg"));
    ASSERT_TRUE(sounds.contains("sounds/itemmenu1.ogg") && sounds.contains("Sample 484.ogg"));
    for (const std::string& name : named)
        if (name.starts_with("images/"))
            expectPicture(name);
        else
            expectSound(name);
    // Checked through their constants, since the scan passes over a name that lacks the "sounds/"
    // or "images/" prefix.
    for (const char* sound :
         {SoundBank::blockSound, SoundBank::playerHitSound, SoundBank::playerCrySound, SoundBank::enemyAttackSound,
          SoundBank::slashSounds[0], SoundBank::slashSounds[1], SoundBank::hitSounds[0], SoundBank::hitSounds[1]})
        expectSound(sound);
}

// The frame's name follows enemyName directly: an enemyName of "X" asks for "images/XIdle1.png".
// The shot is optional and is looked up only where the type has one.
TEST_F(AssetNames, EveryEnemysFramesAndShots) {
    for (int number = 1; number <= enemyTypeCount; ++number) {
        const EnemyType& type = enemyType(number);
        const std::string stem = "images/" + std::string(type.enemyName);
        for (const std::string frame :
             {"Idle1", "Idle2", "Idle3", "Move1", "Hit1", "Hit2", "Attack1", "Attack2", "Attack3", "Attack4"})
            expectPicture(stem + frame + ".png");
        if (type.enemyBulletFileName)
            expectPicture("images/" + std::string(*type.enemyBulletFileName) + ".png");
    }
}

// An imageKey of "K" asks for "images/itemK.png", "images/itemKUncommon.png" and
// "images/itemKUncommonRare.png". Each kind must have an item in every row up to itemRowCount, as
// the result is dereferenced unchecked.
TEST_F(AssetNames, EveryItemRowInEveryRank) {
    for (const EquipmentKind kind : allEquipmentKinds)
        for (int row = 1; row <= itemRowCount; ++row)
            for (const char* rank : {"", "Uncommon", "UncommonRare"})
                expectPicture("images/item" + catalogueItem(kind, row)->imageKey + rank + ".png");
}

// The number is padded to three digits, so ally 7 asks for "images/petIcon007.png". The shot
// carries no number; its name comes from petsBullet.
TEST_F(AssetNames, EveryAllysIconShadowCardBannerAndShot) {
    for (int id = 1; id <= allyCount; ++id) {
        for (const char* stem : {"petIcon", "petIconShadow", "cardImage", "petSkillTrigger"})
            expectPicture(fmt::format("images/{}{:03}.png", stem, id));
        expectPicture("images/" + std::string(ally(id).petsBullet) + ".png");
    }
}

TEST_F(AssetNames, EveryHeroShopIslandLandscapeAndPack) {
    // The pattern is a loop variable, not a constant that fmt can check while compiling, hence
    // fmt::runtime.
    for (const HeroKind hero : {HeroKind::heroine, HeroKind::youngLad})
        for (const char* picture :
             {"profileIcon{}.png", "mainChar{}Big.png", "bodyIcon{}.png", "mainCharProfile{}.png"})
            expectPicture("images/" + fmt::format(fmt::runtime(picture), heroKindText(hero)));
    for (const std::string shop : {"blacksmith1", "sorceress1"})
        for (const char* picture : {"npc", "npcFaceNormal", "npcFaceAngry", "npcFaceHappy"})
            expectPicture("images/" + shop + picture + ".png");
    expectPicture("images/blacksmith1.png");
    expectSound("sounds/blacksmith1.ogg");
    for (int island = 1; island <= islandCount; ++island)
        for (const char* stem : {"sea", "shore", "bigmap"})
            expectPicture(fmt::format("images/{}{}.png", stem, island));
    // The landscape is read from each dungeon's Tier::a facts, which stand in for its other tiers.
    for (int dungeon = 1; dungeon <= dungeonCount; ++dungeon)
        expectPicture(fmt::format("images/bg{}.png", dungeonFacts({dungeon, Tier::a})->landscape));
    // Both pack lists must be of one type, or the braced list would not compile.
    for (const auto& packs : {goldPacks, diamondPacks})
        for (const IapPack& pack : packs)
            expectPicture("images/" + std::string(pack.image));
}

// These counts are written out here, so a frame added to an effect must be added to its loop too.
TEST_F(AssetNames, EveryNumberedFrameOfTheSwordAndTheEffects) {
    for (int frame = 1; frame <= 6; ++frame)
        expectPicture(fmt::format("images/katana1Strike{}.png", frame));
    for (int frame = 1; frame <= 4; ++frame) {
        expectPicture(fmt::format("images/hitSplash{}.png", frame));
        expectPicture(fmt::format("images/hitSplash{}Red.png", frame));
        expectPicture(fmt::format("images/lightning{}.png", frame));
    }
    // Counts from 0, unlike the other effects, and so asks for five frames.
    for (int frame = 0; frame <= 4; ++frame)
        expectPicture(fmt::format("images/bigLightning{}.png", frame));
    for (int layer = 1; layer <= 3; ++layer)
        expectPicture(fmt::format("images/chain{}.png", layer));
}

} // namespace
} // namespace isles
