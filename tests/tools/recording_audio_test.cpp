/*
 * Checks in a single test that each played sound is handed out once, in order and with repeats,
 * that the current music lasts until it is stopped, and that an absent file is reported.
 */
#include "playtest/recording_audio.h"

#include "disk/temporary_folder.h"
#include "support/quiet_console.h"

#include <gmock/gmock.h>

#include <fstream>

namespace isles {
namespace {

using testing::ElementsAre;

TEST(RecordingAudio, TellsWhatPlayedSinceItWasLastAskedAndWhatWasMissing) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "sounds");
    std::ofstream(folder.path() / "sounds" / "buy.ogg") << "sound";
    QuietConsole console;
    MissingAssets missing(console);
    AssetFiles assets(folder.path(), missing);
    RecordingAudio audio(assets);

    audio.load("sounds/buy.ogg");
    audio.play("sounds/buy.ogg");
    audio.play("sounds/buy.ogg");
    // Only buy.ogg was written to the folder, so this music becomes current although its file is
    // absent.
    audio.playMusic("sounds/town.ogg", 3000ms);
    EXPECT_THAT(audio.takeSounds(), ElementsAre("sounds/buy.ogg", "sounds/buy.ogg"));
    EXPECT_THAT(audio.takeSounds(), testing::IsEmpty());
    EXPECT_EQ(audio.currentMusic(), "sounds/town.ogg");
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), std::nullopt);
    EXPECT_THAT(missing.all(), ElementsAre("sounds/town.ogg"));
}

} // namespace
} // namespace isles
