#pragma once

#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "ui/recording_audio.h"
#include "world/world_screens.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace isles {

/// The world's screens on a virtual clock, with the saves in memory.
struct WorldFixture : EngineFixture {
    /// Loads the saves, as a start of the game does.
    void load() {
        progress.emplace(files, console);
        world.emplace(scope, WorldServices{page, music, sounds, console, *progress, layers}, [this] {
            layers.emplace(scope);
            ++battleGraphicsMade;
        });
    }
    /// A start of a player who has chosen a hero, in the town at once.
    void enterTownAs(HeroKind hero, std::string_view tutorialStage) {
        files.put("oldPlayer.data", heroKindText(hero));
        files.put("tutorial.data", tutorialStage);
        load();
        world->startAfterMenu();
    }

    void wait(Duration time) { engine.advance(time); }
    void send(TouchPhase phase, Point at, int id = 1) { engine.touch({phase, id, at}); }
    void tap(Point at) {
        send(TouchPhase::began, at);
        send(TouchPhase::ended, at);
    }

    /// What a player sees, back to front.
    std::vector<const DisplayObject*> shown(ObjectKind kind) const {
        std::vector<const DisplayObject*> objects;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == kind && item.alpha > 0)
                objects.push_back(item.object);
        return objects;
    }
    bool showsText(std::string_view text) const {
        return std::ranges::any_of(shown(ObjectKind::text),
                                   [&](const auto* object) { return object->content == text; });
    }
    bool showsImage(std::string_view file) const {
        return std::ranges::any_of(shown(ObjectKind::image),
                                   [&](const auto* object) { return object->content == file; });
    }
    std::size_t countImages(std::string_view file) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            shown(ObjectKind::image), [&](const auto* object) { return object->content == file; }));
    }
    /// The width on the stage of the first visible image of `file`, which a press shrinks.
    double widthOf(std::string_view file) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->content == file && item.alpha > 0)
                return item.bounds().size().width;
        return 0;
    }
    /// The bounds on the stage of the visible text, or none.
    std::optional<Box> boundsOfText(std::string_view text) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.alpha > 0 && item.object->content == text)
                return item.bounds();
        return std::nullopt;
    }

    MemoryFiles files;
    RecordingConsole console;
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{scope, audio};
    Page page = Page::free;
    std::optional<EffectLayers> layers;
    std::optional<Progress> progress;
    std::optional<WorldScreens> world;
    int battleGraphicsMade = 0;
};

} // namespace isles
