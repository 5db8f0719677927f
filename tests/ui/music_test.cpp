/*
 * Checks the order of calls when the background track changes: silence at once, then the new track
 * after its delay. The recording audio lists the calls, and track() stays empty until the first
 * start.
 */
#include "engine/engine_fixture.h"
#include "ui/music.h"
#include "ui/recording_audio.h"

namespace isles {
namespace {

using testing::ElementsAre;

struct MusicChange : EngineFixture {
    RecordingAudio audio;
    Music music{scope, audio};
};

TEST_F(MusicChange, SilencesAtOnceAndStartsTheTrackAfterItsDelayWithAFadeIn) {
    music.changeBGM("sounds/itemmenu1.ogg", 100ms);
    EXPECT_THAT(audio.calls, ElementsAre("stop"));
    engine.advance(99ms);
    EXPECT_EQ(music.track(), "");
    engine.advance(1ms);
    EXPECT_THAT(audio.calls, ElementsAre("stop", "music sounds/itemmenu1.ogg 3000"));
    EXPECT_EQ(music.track(), "sounds/itemmenu1.ogg");
}

TEST_F(MusicChange, ALaterChangeIsHeardOverAnEarlierOneStillWaiting) {
    music.changeBGM("sounds/bigmap1withshore.ogg", 600ms);
    engine.advance(100ms);
    // The first change would be due at 600 ms, within the time run below; this one, due at 110 ms,
    // replaces it, so the first track never starts.
    music.changeBGM("sounds/ingame2.ogg", 10ms);
    engine.advance(1s);
    EXPECT_THAT(audio.calls, ElementsAre("stop", "stop", "music sounds/ingame2.ogg 3000"));
}

TEST_F(MusicChange, TheSameTrackTwiceStartsAgainWithItsFadeIn) {
    music.changeBGM("sounds/itemmenu1.ogg", 10ms);
    engine.advance(2000ms);
    music.changeBGM("sounds/itemmenu1.ogg", 10ms);
    engine.advance(10ms);
    EXPECT_THAT(audio.calls,
                ElementsAre("stop", "music sounds/itemmenu1.ogg 3000", "stop", "music sounds/itemmenu1.ogg 3000"));
}

} // namespace
} // namespace isles
