#pragma once

#include "battle/battle_fixture.h"
#include "town/inventory_layout.h"
#include "town/inventory_page.h"

#include <string>

namespace isles {

inline const ItemSlotKey helm = ItemSlotKey::worn(EquipmentKind::helm);
inline const ItemSlotKey sword = ItemSlotKey::worn(EquipmentKind::sword);
inline const ItemSlotKey ring = ItemSlotKey::worn(EquipmentKind::ring);

inline ItemSlotKey bag(int slot) {
    return ItemSlotKey::bag(slot);
}

/// An item of the kind's first catalogue picture, with the given fields ("dmg +13 ", "def +2   StR +0.1").
inline Item makeItem(EquipmentKind kind, const std::string& qualities, int level = 0,
                     ItemRank rank = ItemRank::common) {
    std::string family(equipmentKindText(kind));
    family.front() = static_cast<char>(family.front() - 'a' + 'A');
    const auto fields = parseQualityString(qualities).value();
    return {family + "1", family + " of the test", fields, static_cast<int>(fields.size()), rank, kind, level};
}

/// A game that has left the title: the saves in memory, the worn items added to the stats, and a town or a run to
/// open the inventory page over.
struct InventoryScene {
    InventoryScene() = default;
    /// Over saves made before.
    explicit InventoryScene(MemoryFiles saves) : files(std::move(saves)) {}

    /// Puts the item in the slot, as the saves would hold it before the game starts.
    void give(ItemSlotKey slot, const Item& item) { progress.items.addItem(slot, item); }
    /// The road into the town adds what is worn.
    void startGame() { initializePlayerStat(progress.hero, progress.items); }

    InventoryPage& open(InventoryMode mode = InventoryMode::none, Page opener = Page::inventory) {
        page = opener;
        inventory = game.open<InventoryPage>(services(progress),
                                             InventoryOpening{mode, scene, townHUD, [this] { ++angryFaces; }});
        engine.advance(InventoryPage::turnTime);
        return *inventory;
    }
    /// What the page and the shops reach of the game, over `saved`.
    TownServices services(Progress& saved) {
        return {page,
                sounds,
                console,
                saved,
                [this] {
                    battle.updateHPBar();
                    battle.updateStaminaBar();
                },
                toast};
    }
    void closeWithReturnIcon() {
        tap({30, 290});
        engine.advance(InventoryPage::turnTime);
    }

    void send(TouchPhase phase, Point at, int id = 1) { engine.touch({phase, id, at}); }
    void tap(Point at) {
        send(TouchPhase::began, at);
        send(TouchPhase::ended, at);
    }
    /// Takes the slot's icon and lets it go at `to`, after two moves.
    void drag(ItemSlotKey from, Point to, TouchPhase lift = TouchPhase::ended) {
        const Point start = slotCentre(from);
        send(TouchPhase::began, start);
        send(TouchPhase::moved, (start + to) * 0.5);
        send(TouchPhase::moved, to);
        send(lift, to);
    }
    void drag(ItemSlotKey from, ItemSlotKey to) { drag(from, slotCentre(to)); }
    /// Takes the slot's icon and moves it over `to` without letting go.
    void hold(ItemSlotKey from, Point to) {
        send(TouchPhase::began, slotCentre(from));
        send(TouchPhase::moved, to);
    }

    std::vector<std::string> played() const { return audio.played(); }
    /// The colour the text is drawn in; black for one that is not drawn.
    Colour colourOf(Node text) const {
        for (const DrawItem& item : engine.stage.drawList())
            if (item.object->kind == ObjectKind::text && item.object->content == text.text() &&
                item.bounds().centre() == text.bounds().centre())
                return item.object->colour;
        return black;
    }
    std::string toastText() const { return toast.itemMenuMessageText().text(); }
    double stat(StatCode code) const { return progress.hero.playerStat[code]; }
    const StatTexts& lines() const { return inventory->statPanel->statTexts; }
    const std::optional<Item>& held(ItemSlotKey slot) const { return progress.items.item(slot); }

    /// A new start over the same saves: the items loaded and the worn ones added to the level's stats.
    Progress restarted() {
        Progress again(files, console);
        initializePlayerStat(again.hero, again.items);
        return again;
    }

    EvenMeasurer measurer;
    Engine engine{measurer};
    Scope game{engine};
    RecordingAudio audio;
    SoundBank sounds{audio};
    Music music{game, audio};
    SeededRandom random{20261230};
    RecordingConsole console;
    Page page = Page::free;
    MemoryFiles files;
    Progress progress{files, console};
    FakeWorld world;
    FakeAllies allies;
    FakeTown town;
    FakeEnemies enemies;
    FakeEnd end;
    Battle battle{
        game,
        {random, console, sounds, music, page, progress.profile, progress.hero, world, allies, town, enemies, end}};
    Toast toast{game};
    Node scene = game.addGroup();
    Node townHUD = scene.addGroup();
    Open<InventoryPage> inventory;
    int angryFaces = 0;
};

struct InventoryFixture : testing::Test, InventoryScene {};

} // namespace isles
