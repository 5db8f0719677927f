#pragma once

#include "catalogue/scripted_random.h"
#include "engine/engine_fixture.h"
#include "profile/progress.h"
#include "support/memory_files.h"
#include "ui/page.h"
#include "ui/premium_offer.h"
#include "ui/recording_audio.h"
#include "ui/sound_bank.h"

#include <gmock/gmock.h>

#include <memory>

namespace isles {

/// Counts the times the premium shop opened, and closes it when told to.
class FakePremiumShop final : public PremiumShop {
public:
    void setupIapPage(Callback closed) override {
        ++opened;
        whenClosed = std::move(closed);
    }
    void closeShop() {
        if (whenClosed)
            std::exchange(whenClosed, nullptr)();
    }

    int opened = 0;
    Callback whenClosed;
};

/// A game's worth of what the ally screens use, over a folder in memory that a test can restart the game on.
struct AlliesFixture : testing::Test {
    void tap(Point at, int id = 1) {
        engine.touch({TouchPhase::began, id, at});
        engine.touch({TouchPhase::ended, id, at});
    }
    void wait(Duration time) { engine.advance(time); }

    /// The profile as a new start of the game loads it from the same folder.
    void restart() {
        progress.reset();
        progress = std::make_unique<Progress>(files, console);
    }
    /// Owns the ally at `experience`, on the disk and in the game.
    void own(int id, std::int64_t experience) {
        files.put("petsExp" + std::to_string(petIndex(id)) + ".data", std::to_string(experience));
        restart();
    }
    bool showsText(std::string_view text) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.object->content == text)
                return true;
        return false;
    }
    bool showsImage(std::string_view file) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::image && item.object->content == file)
                return true;
        return false;
    }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    MemoryFiles files;
    RecordingConsole console;
    std::unique_ptr<Progress> progress = std::make_unique<Progress>(files, console);
    RecordingAudio audio;
    SoundBank sounds{audio};
    ScriptedRandom random;
    Page currentPage = Page::free;
    FakePremiumShop premiumShop;
    PremiumOffer offer{game, sounds, premiumShop};
};

} // namespace isles
