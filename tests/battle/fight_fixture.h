#pragma once

#include "battle/battle.h"
#include "battle/encounter.h"
#include "battle/fight_ending.h"
#include "battle/striking_enemies.h"
#include "catalogue/allies.h"
#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "support/steered_random.h"
#include "ui/recording_audio.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace isles {

/// A dungeon run with a scene, a travel bar and a chest's loot that only notes what it was asked.
struct RecordingWorld final : World {
    explicit RecordingWorld(Scope& game) : scope(&game) { buildScene(); }

    void buildScene() {
        scene = scope.addGroup();
        background = scene.addGroup();
        background.addRect(stageSize, stageCentre, {20, 60, 20});
        travel = scene.addGroup();
        travel.addRect({80, 20}, {50, 300});
    }

    DungeonCode currentDungeon() const override { return dungeon; }
    bool isBossBattle() const override { return boss; }
    Node sceneGroup() const override { return scene; }
    Node backgroundGroup() const override { return background; }
    Node travelUI() const override { return travel; }
    void generateRandomItem(DungeonCode where, LootMode mode) override { loot.emplace_back(where, mode); }
    void leaveRunForTown() override {
        ++townsBuilt;
        dungeon = DungeonCode{0, Tier::a};
        scene.remove();
        buildScene();
    }
    void updateCounters() override { ++counterUpdates; }

    Scope scope;
    DungeonCode dungeon{2, Tier::a};
    bool boss = false;
    Node scene;
    Node background;
    Node travel;
    std::vector<std::pair<DungeonCode, LootMode>> loot;
    int townsBuilt = 0;
    int counterUpdates = 0;
};

/// A party whose experience steps follow the allies' rule: a level at a time, 1100 ms apart, each one kept.
struct SteppingAllies final : Allies {
    explicit SteppingAllies(Scope& game) : scope(&game) {}

    void bringIconsToFront() override {}
    void updatePetsCooldown() override {}
    std::optional<PartyMember> partyMember(int slot) const override {
        const auto found = party.find(slot);
        return found == party.end() ? std::nullopt : std::optional(found->second);
    }
    void addPetExp(int slot, std::int64_t gain, std::function<void(const ExpStep&)> shown) override {
        const PartyMember& member = party.at(slot);
        step(slot, expStep(allyCurve, petLevel(member.petsExp), member.petsExp, member.petsExp + gain),
             std::move(shown));
    }
    void step(int slot, ExpStep next, std::function<void(const ExpStep&)> shown) {
        shown(next);
        party.at(slot).petsExp = next.reached(allyCurve);
        saved[slot].push_back(next.reached(allyCurve));
        if (next.levelUp)
            scope.after(1100ms, [this, slot, next, shown] {
                step(slot, expStep(allyCurve, next.levelAfter(), next.reached(allyCurve), next.total), shown);
            });
    }

    Scope scope;
    std::map<int, PartyMember> party;
    std::map<int, std::vector<std::int64_t>> saved;
};

/// The offer of crystals; a test closes it, with or without a purchase.
struct OfferingTown final : Town {
    void askForIAP(Callback closed) override {
        ++offers;
        whenClosed = std::move(closed);
    }
    void closeOffer() { std::exchange(whenClosed, nullptr)(); }

    int offers = 0;
    Callback whenClosed;
};

/// A game with one dungeon run, its HUD, and fakes for the world, the allies and the town.
struct FightFixture : testing::Test {
    FightFixture() {
        battle.initBattleGraphics();
        battle.spawnUI(run);
    }

    /// A new encounter, started by a tap on its Fight button.
    Encounter& startFight() {
        battle.main(run);
        engine.advance(1200ms);
        tap({240, 160});
        return *battle.encounter;
    }

    void tap(Point at, int id = 1) {
        engine.touch({TouchPhase::began, id, at});
        engine.touch({TouchPhase::ended, id, at});
    }

    /// One finger swipes to and fro across slot `number`'s hit box, `strokes` times, a fifth of a second apart.
    void slash(int number, int strokes = 1) {
        const Box box = battle.encounter->slot(number).enemyPhysics.bounds();
        const Point middle = box.centre();
        engine.touch({TouchPhase::began, 9, {middle.x - 40, middle.y}});
        for (int stroke = 0; stroke < strokes; ++stroke) {
            engine.advance(200ms);
            engine.touch({TouchPhase::moved, 9, {stroke % 2 == 0 ? middle.x + 10 : middle.x - 40, middle.y}});
        }
        engine.touch({TouchPhase::ended, 9, {middle.x - 40, middle.y}});
    }

    /// Every text on the stage that is visible.
    std::vector<std::string> texts() const { return visibleTexts(engine); }
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }
    /// The alpha of each visible image of this file, as it is drawn.
    std::vector<double> imageAlphas(const std::string& file) const {
        std::vector<double> alphas;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::image && item.object->content == file && item.alpha > 0)
                alphas.push_back(item.alpha);
        return alphas;
    }

    /// The HUD's signs blink by tweens of their own, so only the tweens may differ.
    void expectNothingLeftOfTheFight(const LiveCounts& before) const {
        const LiveCounts after = engine.liveCounts();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.timers, before.timers);
        EXPECT_EQ(after.listeners, before.listeners);
    }

    /// Taps the middle of a button of a dialog.
    void press(Node button) { tap(button.bounds().centre()); }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    SteeredRandom random{7};
    RecordingConsole console;
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{game, audio};
    Page currentPage = Page::free;
    MemoryFiles files;
    SaveStore store{files, console};
    Profile profile{store};
    Hero hero{profile.playerLevel()};
    RecordingWorld world{game};
    SteppingAllies allies{game};
    OfferingTown town;
    StrikingEnemies enemies;
    FightEnding ending{game};
    Battle battle{game,
                  {.random = random,
                   .console = console,
                   .sounds = sounds,
                   .music = music,
                   .currentPage = currentPage,
                   .profile = profile,
                   .hero = hero,
                   .world = world,
                   .allies = allies,
                   .town = town,
                   .enemies = enemies,
                   .end = ending}};
    Scope run{&game};
};

} // namespace isles
