#pragma once

#include "engine/task.h"
#include "profile/listeners.h"
#include "profile/save_store.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace isles {

/// The hero chosen in the intro, as "oldPlayer.data" holds it; it also ends the names of the hero's pictures.
enum class HeroKind { none, heroine, youngLad };

/// "0", "1" or "2".
std::string heroKindText(HeroKind kind);

/// How far the tutorial has come, as "tutorial.data" holds it.
enum class TutorialStage { firstTutorial, secondTutorial, allyTutorial, done };

/// What the player keeps of gold, crystals and the three consumables.
enum class Supply { money, diamondCount, potion, staminaPotion, bomb };

inline constexpr std::size_t longestPlayerName = 20;

/// Whether a name fits the game: at most 20 bytes of UTF-8.
bool isPlayerName(std::string_view name);

/// The hero's lasting values. Each change is saved at once; the overloads that take a SaveBatch add the key to a
/// larger change instead, such as a payment with its goods.
class Profile {
public:
    /// Loads the values in the order of the start-up; a value that cannot be used counts as its default.
    explicit Profile(SaveStore& store);

    HeroKind oldPlayer() const { return hero; }
    const std::string& playerName() const { return name; }
    std::int64_t playerExp() const { return experience; }
    int playerLevel() const { return level; }
    std::int64_t money() const { return count(Supply::money); }
    std::int64_t diamondCount() const { return count(Supply::diamondCount); }
    std::int64_t potion() const { return count(Supply::potion); }
    std::int64_t staminaPotion() const { return count(Supply::staminaPotion); }
    std::int64_t bomb() const { return count(Supply::bomb); }
    std::int64_t count(Supply supply) const { return supplies[static_cast<std::size_t>(supply)]; }

    /// The intro's choice, hero and name saved as one change.
    bool chooseHero(HeroKind kind, std::string playerName);
    /// The level follows; at level 99 the experience still grows.
    bool setPlayerExp(std::int64_t playerExp);

    void set(Supply supply, std::int64_t value, SaveBatch& change);
    bool set(Supply supply, std::int64_t value);
    void add(Supply supply, std::int64_t amount, SaveBatch& change) { set(supply, count(supply) + amount, change); }
    bool add(Supply supply, std::int64_t amount) { return set(supply, count(supply) + amount); }
    /// Gold from a sale.
    bool updateMoney(std::int64_t amount) { return add(Supply::money, amount); }
    /// Told after every change of gold or crystals, so that their counters can show it.
    Task onPurseChange(std::function<void()> listener) { return purseListeners.listen(std::move(listener)); }

    /// Read from its key at every ask, with no copy kept: a stage that could not be saved leaves the same lesson
    /// due at its next occasion.
    TutorialStage tutorialStage() const;
    bool setTutorialStage(TutorialStage stage);

private:
    void assign(Supply supply, std::int64_t value);

    SaveStore& store;
    HeroKind hero = HeroKind::none;
    std::string name;
    std::int64_t experience = 0;
    int level = 0;
    std::array<std::int64_t, 5> supplies{};
    Listeners<> purseListeners;
};

} // namespace isles
