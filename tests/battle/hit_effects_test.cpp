/*
 * Checks the short-lived pictures and numbers of a hit by reading the stage's draw list at chosen
 * moments of the engine's clock. A test spawns effects into a scope, steps the clock and compares
 * what is drawn, often just before an effect's end and at that very instant. Effects take
 * themselves away when their time is up, or go sooner when their scope is cleared.
 */
#include "battle/hit_effects.h"
#include "engine/engine_fixture.h"
#include "ui/recording_audio.h"

namespace isles {
namespace {

struct HitEffects : EngineFixture {
    /// The files of the images that show now, back to front.
    std::vector<std::string> showing() const {
        std::vector<std::string> files;
        for (const DrawItem& item : engine.stage.drawList())
            files.push_back(item.object->content);
        return files;
    }
    /// What shows at each of the given moments, counted from now.
    std::vector<std::vector<std::string>> showingAt(std::initializer_list<Duration> moments) {
        // Moments have to ascend, since each step advances only by what is left from the present
        // time: 0, 40 and 80 ms become steps of 0, 40 and 40. The clock stays at the last moment
        // afterwards.
        const Duration start = engine.now();
        std::vector<std::vector<std::string>> seen;
        for (const Duration moment : moments) {
            engine.advance(start + moment - engine.now());
            seen.push_back(showing());
        }
        return seen;
    }

    RecordingAudio audio;
    // Built from audio, which therefore has to be declared above it.
    SoundBank sounds{audio};
    SeededRandom random{5};
};

using Frames = std::vector<std::vector<std::string>>;

TEST_F(HitEffects, ASplashFlipsThroughItsFourFramesIn200Milliseconds) {
    spawnSplash(scope, {100, 100}, SplashColour::plain);
    // Even shares of 200 ms give each frame 50 ms, so 40 ms is still in the first, 80 in the
    // second and 160 in the fourth.
    EXPECT_EQ(showingAt({0ms, 40ms, 80ms, 160ms, 199ms, 200ms}), (Frames{{"images/hitSplash1.png"},
                                                                         {"images/hitSplash1.png"},
                                                                         {"images/hitSplash2.png"},
                                                                         {"images/hitSplash4.png"},
                                                                         {"images/hitSplash4.png"},
                                                                         {}}));
    spawnSplash(scope, {100, 100}, SplashColour::red);
    EXPECT_EQ(showing(), (std::vector<std::string>{"images/hitSplash1Red.png"}));
    // The plain splash went at 200 ms, so the front item is the red one.
    EXPECT_EQ(engine.stage.drawList().front().bounds().size(), (Size{212, 236}));
}

TEST_F(HitEffects, TheLightningPlaysItsSoundAndFlashesFiveFramesIn480Milliseconds) {
    spawnBigLightning(scope, sounds);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"play sounds/bombexplosion1.ogg"}));
    // Even shares of 480 ms give each frame 96 ms: 80 ms still shows frame 0, and 400 ms is past
    // 384, where frame 4 begins.
    EXPECT_EQ(showingAt({0ms, 80ms, 400ms, 479ms, 480ms}), (Frames{{"images/bigLightning0.png"},
                                                                   {"images/bigLightning0.png"},
                                                                   {"images/bigLightning4.png"},
                                                                   {"images/bigLightning4.png"},
                                                                   {}}));
}

TEST_F(HitEffects, SmallAndLargeSplashesGoByThemselves) {
    spawnSmallSplash(scope, {50, 50}, SplashColour::red);
    spawnLargeSplash(scope, random, {200, 100}, 30);
    EXPECT_EQ(showingAt({0ms, 160ms, 399ms, 400ms}), (Frames{{"images/smallSplash1Red.png", "images/largeSplash.png"},
                                                             {"images/smallSplash1Red.png"},
                                                             {"images/smallSplash1Red.png"},
                                                             {}}));
}

TEST_F(HitEffects, ADamageNumberRisesFromAboveTheFeetAndACriticalOneIsYellowAndLarger) {
    dmgText(scope, 56, {240, 370}, DamageKind::critical);
    dmgText(scope, 0, {100, 370}, DamageKind::low);
    const std::vector<DrawItem> drawn = engine.stage.drawList();
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[0].object->content, "56");
    EXPECT_EQ(drawn[0].object->colour, (Colour{255, 255, 0}));
    // The number starts 250 points above the feet, which are at 370.
    EXPECT_EQ(drawn[0].bounds().centre(), (Point{240, 120}));
    EXPECT_DOUBLE_EQ(drawn[0].bounds().size().height, 48);
    EXPECT_EQ(drawn[1].object->content, "0");
    EXPECT_EQ(drawn[1].object->colour, white);
    EXPECT_DOUBLE_EQ(drawn[1].bounds().size().height, 24);

    engine.advance(549ms);
    // From 120 it has climbed about 100 points, and a millisecond later, at 550 ms, it is gone.
    EXPECT_NEAR(engine.stage.drawList()[0].bounds().centre().y, 20, 0.5);
    engine.advance(1ms);
    EXPECT_TRUE(engine.stage.drawList().empty());
}

TEST_F(HitEffects, EffectsGoWithTheScopeThatMadeThem) {
    Scope encounter{&scope};
    spawnSplash(encounter, {100, 100}, SplashColour::plain);
    dmgText(encounter, 10, {240, 370}, DamageKind::normal);
    encounter.clear();
    EXPECT_TRUE(showing().empty());
    // An empty stage alone wouldn't reveal a timer or tween left behind, so the live counts have
    // to match too.
    EXPECT_EQ(engine.liveCounts(), LiveCounts{});
}

} // namespace
} // namespace isles
