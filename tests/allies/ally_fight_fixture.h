#pragma once

#include "allies/allies_in_battle.h"
#include "battle/battle_fixture.h"
#include "battle/encounter.h"
#include "battle/fight_ending.h"
#include "engine/engine_fixture.h"
#include "support/memory_files.h"
#include "ui/recording_audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace isles {

/// Enemies that stand where they came and never attack; it notes each flinch.
struct StandingEnemies final : EnemyDriver {
    void idleAni(Encounter& /*encounter*/, int /*slot*/) override {}
    void moveEnemy(Encounter& /*encounter*/, int /*slot*/) override {}
    void hitAni(Encounter& /*encounter*/, int slot) override { flinches.push_back(slot); }
    void dieAni(Encounter& /*encounter*/, int /*slot*/) override {}
    void enemyEscape(Encounter& /*encounter*/, int /*slot*/) override {}
    void spawnPower(Encounter& /*encounter*/) override {}
    void spawnWeb(Encounter& /*encounter*/) override {}

    std::vector<int> flinches;
};

/// The real battle and its real end, with the party beside the hero, in a run of a dungeon whose enemies stand still.
struct AllyFight : testing::Test {
    /// Owns the ally and puts it into the party slot, at the level's threshold (a new game's ally 001 at level 0
    /// keeps its experience of 1).
    void join(int slot, int id, int level = 0) {
        const int index = petIndex(id);
        if (level > 0 || !party.entry(index).owned())
            party.setExperience(index, std::max<std::int64_t>(1, petsRequiredExp(level)));
        party.assign(slot, index);
    }

    /// The run begins: its scene, the HUD and the party's icons.
    void startRun() {
        world.build(run);
        battle.initBattleGraphics();
        battle.spawnUI(run);
        allies.spawnPets(run, world.scene);
    }

    /// An encounter of `count` enemies that cannot die of the allies' shots, started by its Fight button.
    Encounter& startFight(int count = 1) {
        do
            battle.main(run);
        while (battle.encounter->enemyCount != count);
        Encounter& encounter = *battle.encounter;
        for (int number = 1; number <= count; ++number) {
            encounter.slot(number).stats.enemyMaxHP = 1e9;
            encounter.slot(number).enemyHP = 1e9;
        }
        engine.advance(1200ms);
        tap(stageCentre);
        return encounter;
    }

    /// Gives the slot's ally this skill, ready after the fight's next frame.
    void readySkill(int slot, std::string_view code) {
        PartyAlly& member = *party.party(slot);
        member.petsSkill = SkillCode::parse(code).value();
        member.petsSkillCD = 60;
        engine.advance(34ms);
    }

    void tap(Point at, int id = 5) {
        engine.touch({TouchPhase::began, id, at});
        engine.touch({TouchPhase::ended, id, at});
    }
    void tapIcon(int slot) { tap(allies.icons->slot(slot)->petsIcon.position()); }

    /// How many shots the party has fired.
    int shots() const { return static_cast<int>(std::ranges::count(audio.calls, "play sounds/petshots1.ogg")); }
    double enemyLoss(int number) const { return 1e9 - battle.encounter->slot(number).enemyHP; }

    std::vector<std::string> texts() const { return visibleTexts(engine); }
    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }
    /// The visible pictures of this file, as they are drawn.
    std::vector<DrawItem> pictures(const std::string& file) const {
        std::vector<DrawItem> found;
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->content == file && item.alpha > 0)
                found.push_back(item);
        return found;
    }
    /// The light-blue bars of the skills that are running.
    int timedBars() const {
        return static_cast<int>(std::ranges::count_if(engine.stage.drawList(), [](const DrawItem& item) {
            return item.object->kind == ObjectKind::rect && item.object->colour == Colour{130, 200, 250};
        }));
    }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    SeededRandom random{20261230};
    RecordingConsole console;
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{game, audio};
    Page currentPage = Page::free;
    MemoryFiles files;
    SaveStore store{files, console};
    Profile profile{store};
    Hero hero{0};
    AllyCollection party{store};
    FakeWorld world;
    FakeTown town;
    StandingEnemies enemies;
    FightEnding ending{game};
    AlliesInBattle allies{game, party, battle};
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
    FightState& state = battle.state;
    PlayerStat& stat = hero.playerStat;
    Scope run{&game};
};

} // namespace isles
