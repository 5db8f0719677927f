#pragma once

#include "battle/battle_fixture.h"
#include "battle/encounter.h"
#include "battle/fight_ending.h"
#include "battle/striking_enemies.h"
#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "support/steered_random.h"
#include "ui/pressable_button.h"
#include "ui/recording_audio.h"
#include "world/travel.h"

#include <gmock/gmock.h>

namespace isles {

/// The inventory page as far as a run knows it: a panel over the scene that swallows its touches, and a close box.
struct InventoryPage final : Screen {
    static constexpr Point closeAt{430, 40};

    InventoryPage(Scope& outer, Node scene, Page& currentPage) : Screen(outer) {
        currentPage = Page::inventory;
        group = scope.addGroup(scene);
        group.addRect({380, 280}, stageCentre, {90, 70, 50});
        scope.swallowTouches(group);
        makePressable(scope, group.addRect({20, 20}, closeAt), [this, &currentPage] {
            currentPage = Page::free;
            close();
        });
    }

    Node group;
};

/// The town, the party's icons, the inventory page and the toast, as plain as a run needs them.
struct PlainNeighbours final : RunNeighbours {
    PlainNeighbours(Scope& game, Page& shared) : town(&game), currentPage(shared) {}

    void buildTown() override {
        town.clear();
        pagesAtTownBuilding.push_back(currentPage);
        townScene = town.addGroup();
        townScene.addImage("images/scene.png", stageSize, stageCentre);
    }
    Node spawnPets(Scope& run, Node sceneGroup) override {
        const Node pets = run.addGroup(sceneGroup);
        pets.addRect({30, 30}, {450, 150});
        return pets;
    }
    Node setupInventoryPage(Scope& run, Node sceneGroup, Callback /*closed*/) override {
        page = run.open<InventoryPage>(sceneGroup, currentPage);
        return page->group;
    }
    void itemMenuMessage(const std::string& text) override { messages.push_back(text); }

    Scope town;
    Page& currentPage;
    Node townScene;
    Open<InventoryPage> page;
    std::vector<Page> pagesAtTownBuilding;
    std::vector<std::string> messages;
};

/// A game from its first town on, with the real travel, fight and fight's end, on the virtual clock.
struct RunGame {
    static constexpr Point arrowAt{240, 190};
    static constexpr Point retreatAt{20, 100};
    static constexpr Point playerStatAt{20, 33};
    static constexpr Point takeAt{340, 220};
    static constexpr Point leaveAt{140, 220};

    explicit RunGame(MemoryFiles saved = {}) : files(std::move(saved)) {
        neighbours.buildTown();
        battle.initBattleGraphics();
        engine.advance(100ms);
    }

    void tap(Point at, int id = 1) {
        engine.touch({TouchPhase::began, id, at});
        engine.touch({TouchPhase::ended, id, at});
    }
    void press(Node button) { tap(button.bounds().centre()); }

    Run& run() { return *travel.run; }

    /// The map's choice, and time for the screen to come up.
    void startRun(DungeonCode dungeon) {
        travel.startTravel(dungeon);
        engine.advance(3000ms);
    }
    /// A step, until its encounter's Fight button can be pressed.
    void stepToEncounter() {
        tap(arrowAt);
        engine.advance(2000ms);
        ASSERT_TRUE(battle.encounter);
        engine.advance(1200ms);
    }
    /// Fights and wins with a blow for each enemy.
    void winFight() {
        progress.hero.playerStat[StatCode::dmg] = 100000;
        tap(stageCentre, 5);
        // The second enemy steps up 800 ms after the first.
        engine.advance(900ms);
        Encounter& encounter = *battle.encounter;
        for (int number = 1; number <= encounter.enemyCount; ++number)
            slash(encounter.slot(number).enemyPhysics.bounds().centre());
        engine.advance(1600ms);
    }
    void slash(Point middle) {
        engine.touch({TouchPhase::began, 9, {middle.x - 40, middle.y}});
        engine.advance(200ms);
        engine.touch({TouchPhase::moved, 9, {middle.x + 10, middle.y}});
        engine.touch({TouchPhase::ended, 9, {middle.x + 10, middle.y}});
    }
    /// Through the result screen to the chest, once it can be opened.
    void toChest() {
        for (int wait = 0; wait < 200 && ending.resultScreen && ending.resultScreen->okButton.alpha() < 1; ++wait)
            engine.advance(100ms);
        ASSERT_TRUE(ending.resultScreen);
        press(ending.resultScreen->okButton);
        engine.advance(800ms);
        ASSERT_TRUE(ending.chest);
    }
    void openChest() {
        toChest();
        if (ending.chest)
            tap(ending.chest->image.bounds().centre());
    }
    /// Takes an item if the chest held one; then waits for the next arrow.
    void takeLoot() {
        if (run().lootCard) {
            engine.advance(2600ms);
            tap(takeAt);
            engine.advance(300ms);
            ++cardsTaken;
        }
        engine.advance(600ms);
    }
    /// A whole step: walk, fight, results, chest and loot.
    void playStep() {
        stepToEncounter();
        winFight();
        openChest();
        takeLoot();
    }

    /// Retreat, confirmed with "OK", and the town's return.
    void retreat() {
        tap(retreatAt);
        engine.advance(300ms);
        tap(RetreatConfirmation::okAt);
        engine.advance(300ms + Run::townReturnAfter);
    }

    std::vector<std::string> texts() const { return visibleTexts(engine); }
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }
    int imagesShown(const std::string& file) const {
        return static_cast<int>(std::ranges::count_if(engine.stage.drawList(), [&](const DrawItem& item) {
            return item.object->kind == ObjectKind::image && item.object->content == file && item.alpha > 0;
        }));
    }
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::ranges::count(audio.calls, "play " + sound));
    }

    int cardsTaken = 0;

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    SteeredRandom random{20261230};
    RecordingConsole console;
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{game, audio};
    Page currentPage = Page::free;
    MemoryFiles files;
    Progress progress{files, console};
    FakeAllies allies;
    FakeTown offers;
    StrikingEnemies enemies;
    FightEnding ending{game};
    LootModifiers modifiers;
    PlainNeighbours neighbours{game, currentPage};
    Travel travel{game,
                  {.random = random,
                   .sounds = sounds,
                   .music = music,
                   .currentPage = currentPage,
                   .progress = progress,
                   .battle = battle,
                   .fightEnding = ending,
                   .modifiers = modifiers,
                   .neighbours = neighbours}};
    Battle battle{game,
                  {.random = random,
                   .console = console,
                   .sounds = sounds,
                   .music = music,
                   .currentPage = currentPage,
                   .profile = progress.profile,
                   .hero = progress.hero,
                   .world = travel,
                   .allies = allies,
                   .town = offers,
                   .enemies = enemies,
                   .end = ending}};
};

struct RunFixture : testing::Test, RunGame {};

} // namespace isles
