#include "figures/frames.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isles::art {
namespace {

// Each type's sprite name, and the hit box height and close-up scale the battle gives it.
struct Type {
    const char* sprite;
    double hitHeight, scale;
};

constexpr Type types[] = {
    {"ninjaGirl", 190, .7}, {"samurai", 320, .7},       {"ashigaru", 200, 1},   {"ashigaru2", 200, 1},
    {"ashigaru3", 200, 1},  {"bandit", 250, 1},         {"bandit2", 250, 1},    {"bandit3", 250, 1},
    {"samurai2", 220, 1.3}, {"samurai3", 220, 1.3},     {"daruma", 100, 1},     {"daruma2", 100, 1},
    {"daruma3", 100, 1},    {"spider", 200, 1},         {"spider2", 200, 1},    {"spider3", 200, 1},
    {"geisha", 200, 1.2},   {"geisha2", 200, 1.2},      {"geisha3", 200, 1.2},  {"monk", 200, 1},
    {"monk2", 200, 1},      {"monk3", 200, 1},          {"ninjaGirl2", 190, 1}, {"ninjaGirl3", 190, 1},
    {"banditBoss", 230, 1}, {"samuraiBoss", 200, 1.25}, {"darumaBoss", 230, 1}, {"spiderBoss", 200, 1.2},
    {"geishaBoss", 170, 1}, {"sumoBoss", 290, 1},
};

std::string frameFile(const Type& t, const FrameName& f) {
    return std::string(t.sprite) + std::string(f.ending) + ".png";
}

TEST(Enemies, EveryFrameKeepsItsFigureAndWeaponInsideThePicture) {
    for (const Type& t : types)
        for (const FrameName& f : frameNames) {
            const Picture p(frameFile(t, f));
            EXPECT_FALSE(p.inkOnEdge(false)) << frameFile(t, f);
        }
}

TEST(Enemies, StandsOnTheFootOfItsFrameExceptInTheLeap) {
    for (const Type& t : types)
        for (const FrameName& f : frameNames) {
            if (f.frame == Frame::move)
                continue;
            const Picture p(frameFile(t, f));
            EXPECT_GE(p.bottom(), p.height - 1 - p.height / 40) << frameFile(t, f);
        }
}

TEST(Enemies, StandsAsTallAsItsHitBoxWhereTheFrameHasRoom) {
    for (const Type& t : types) {
        const Picture p(std::string(t.sprite) + "Idle1.png");
        const double wanted = std::min(t.hitHeight / t.scale, p.height * .9);
        EXPECT_GE(p.bottom() - p.top(), wanted * .8) << t.sprite;
    }
}

TEST(Enemies, NoTwoFramesOfATypeAreTheSamePicture) {
    for (const Type& t : types) {
        std::vector<Picture> frames;
        for (const FrameName& f : frameNames)
            frames.emplace_back(frameFile(t, f));
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(frames[i].sameAs(frames[j]))
                    << frameFile(t, frameNames[i]) << " and " << frameFile(t, frameNames[j]);
    }
}

TEST(Enemies, TheMechanicalArmoursGunIsWhereTheBattleShowsItsMuzzleFlash) {
    // The flash is laid 58 and 83 points left of and above the feet while the armour stands back,
    // at 0.65 of its close-up scale of 1.25.
    const Picture p("samuraiBossMove1.png");
    const double far = .65 * 1.25;
    const int x = static_cast<int>(p.width / 2 - 58 / far), y = static_cast<int>(p.height - 83 / far);
    EXPECT_GT(p.alpha(x, y), 200);
}

TEST(Shots, TheBombLeavesAPaleFieldWhereItsCountIsPrinted) {
    for (const char* file : {"darumaBomb1.png", "darumaBomb2.png"}) {
        const Picture p(file);
        for (auto [dx, dy] : {std::pair{0, 0}, {-6, -4}, {6, -4}, {-6, 5}, {6, 5}})
            EXPECT_GT(p.brightness(p.width / 2 + dx, p.height / 2 + dy), 200) << file << " at " << dx << "," << dy;
    }
}

TEST(Shots, EveryShotSitsInsideItsPicture) {
    for (const char* file : {"ninjaBullet.png", "darumaBullet.png", "spiderBullet.png", "geishaBullet.png",
                             "monkBullet.png", "samuraiBullet.png", "gunMuzzle.png", "darumaBomb1.png",
                             "darumaBomb2.png", "darumaExplode1.png", "darumaExplode2.png"}) {
        const Picture p(file);
        EXPECT_FALSE(p.inkOnEdge(true)) << file;
    }
}

// The battle shows a shot at 38 x 41 points and grows it to four times that, so on a double-size screen it covers
// 304 x 328 pixels at its largest: a smaller picture would show soft, or in blocks where it is scaled unfiltered.
// The shot must still fill its picture, or it would fly smaller than before.
TEST(Shots, EveryBulletHasAPixelForEachOneItCoversAtItsLargest) {
    for (const char* file : {"ninjaBullet.png", "darumaBullet.png", "spiderBullet.png", "geishaBullet.png",
                             "monkBullet.png", "samuraiBullet.png"}) {
        const Picture twice(file, 2);
        EXPECT_GE(twice.width, 38 * 4 * 2) << file;
        EXPECT_GE(twice.height, 41 * 4 * 2) << file;
        EXPECT_GT(twice.bottom() - twice.top(), twice.height * 2 / 5) << file;
    }
}

} // namespace
} // namespace isles::art
