#pragma once

#include "battle/battle.h"
#include "battle/battle_hud.h"
#include "battle/encounter.h"
#include "battle/hit_effects.h"
#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "ui/recording_audio.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace isles {

/// A run's scene with a background and a travel bar, in a dungeon of the test's choice.
class FakeWorld final : public World {
public:
    void build(Scope& run) {
        scene = run.addGroup();
        background = setUpBackground(scene, 1);
        travel = scene.addGroup();
        travel.addRect({100, 20}, {60, 300});
    }

    DungeonCode currentDungeon() const override { return dungeon; }
    bool isBossBattle() const override { return boss; }
    Node sceneGroup() const override { return scene; }
    Node backgroundGroup() const override { return background; }
    Node travelUI() const override { return travel; }
    void generateRandomItem(DungeonCode /*where*/, LootMode /*mode*/) override {}
    void leaveRunForTown() override {}
    void updateCounters() override {}

    DungeonCode dungeon{5, Tier::a};
    bool boss = false;
    Node scene;
    Node background;
    Node travel;
};

class FakeAllies final : public Allies {
public:
    void bringIconsToFront() override {}
    void updatePetsCooldown() override { ++cooldownFrames; }
    std::optional<PartyMember> partyMember(int /*slot*/) const override { return std::nullopt; }
    void addPetExp(int /*slot*/, std::int64_t /*gain*/, std::function<void(const ExpStep&)> /*shown*/) override {}

    int cooldownFrames = 0;
};

class FakeTown final : public Town {
public:
    void askForIAP(Callback closed) override { closed(); }
};

/// Notes what the encounter hands over, with the game time in ms; the enemies themselves stand still.
class FakeEnemies final : public EnemyDriver {
public:
    void idleAni(Encounter& /*encounter*/, int slot) override { note("idle", slot); }
    void moveEnemy(Encounter& encounter, int slot) override {
        note("move", slot, inMilliseconds(encounter.life().now()));
    }
    void hitAni(Encounter& /*encounter*/, int slot) override { note("hit", slot); }
    void dieAni(Encounter& /*encounter*/, int slot) override { note("die", slot); }
    void enemyEscape(Encounter& /*encounter*/, int slot) override { note("escape", slot); }
    void spawnPower(Encounter& /*encounter*/) override { calls.emplace_back("power"); }
    void spawnWeb(Encounter& /*encounter*/) override { calls.emplace_back("web"); }

    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    std::vector<std::string> calls;

private:
    void note(const std::string& what, int slot, double at = -1) {
        calls.push_back(what + " " + std::to_string(slot) + (at < 0 ? "" : " @" + std::to_string(int(at))));
    }
};

class FakeEnd final : public FightEnd {
public:
    void enemyDie(Encounter& encounter, int slot) override {
        encounter.slot(slot).enemyState = EnemyState::dead;
        deaths.push_back(slot);
    }
    void gameOver(Encounter& /*encounter*/) override { ++defeats; }

    std::vector<int> deaths;
    int defeats = 0;
};

/// A run with its HUD and the effect layers, on the virtual clock with a fixed seed, whose random source and
/// enemies a fixture chooses.
template <class RandomSource, class Enemies>
struct BattleRig : testing::Test {
    BattleRig() {
        world.build(run);
        battle.initBattleGraphics();
        battle.spawnUI(run);
    }

    void send(TouchPhase phase, Point at, int id = 1, bool guarding = false) {
        engine.touch({phase, id, at, guarding});
    }
    void tap(Point at = {20, 20}, int id = 9) {
        send(TouchPhase::began, at, id);
        send(TouchPhase::ended, at, id);
    }
    /// One finger from `from` to `to` in `steps` moves, 10 ms apart, then lifted.
    void swipe(Point from, Point to, int steps = 4, int id = 1) {
        send(TouchPhase::began, from, id);
        for (int step = 1; step <= steps; ++step) {
            engine.advance(10ms);
            send(TouchPhase::moved, from + (to - from) * (static_cast<double>(step) / steps), id);
        }
        send(TouchPhase::ended, to, id);
    }
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::ranges::count(audio.played(), sound));
    }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    Scope run{&game};
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{game, audio};
    RandomSource random{20261230};
    RecordingConsole console;
    Page page = Page::free;
    MemoryFiles files;
    SaveStore store{files, console};
    /// A new player's: 6 potions, 6 stamina potions and 5 bombs.
    Profile profile{store};
    /// At level 0, with the base stats.
    Hero hero{0};
    FakeWorld world;
    FakeAllies allies;
    FakeTown town;
    Enemies enemies;
    FakeEnd end;
    Battle battle{game, {random, console, sounds, music, page, profile, hero, world, allies, town, enemies, end}};
    FightState& state = battle.state;
};

/// The battle with enemies that stand still and only note what the encounter hands over.
struct BattleFixture : BattleRig<SeededRandom, FakeEnemies> {
    Encounter& setUp(DungeonCode dungeon = {1, Tier::a}) {
        world.dungeon = dungeon;
        battle.main(run);
        return *battle.encounter;
    }
    /// Sets up encounters of the dungeon until one holds two enemies, for at most twenty tries.
    Encounter& setUpTwo(DungeonCode dungeon) {
        world.dungeon = dungeon;
        for (int tries = 0; tries < 20 && !(battle.encounter && battle.encounter->enemyCount == 2); ++tries)
            battle.main(run);
        return *battle.encounter;
    }
    /// Set up, wait for the Fight button and release it.
    Encounter& startFight(DungeonCode dungeon = {1, Tier::a}) {
        Encounter& encounter = setUp(dungeon);
        engine.advance(1200ms);
        tap(stageCentre);
        return encounter;
    }
    /// Puts the slot's enemy in front of the hero, where a swipe can reach it.
    Point bringToFront(Encounter& encounter, int slot = 1) {
        EnemySlot& enemy = encounter.slot(slot);
        enemy.enemyState = EnemyState::front;
        return enemy.enemyPhysics.bounds().centre();
    }
};

} // namespace isles
