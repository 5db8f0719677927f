#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace isles {

// The text codes of the save files and the catalogues, parsed once at the edge. `parse` gives nothing for text
// that is not such a code; `text` gives the code back exactly as it is saved.

enum class Tier { a, b, c };

/// "1a" to "80c". A missing code ("0" in a save) is an empty std::optional.
struct DungeonCode {
    int number = 1;
    Tier tier = Tier::a;

    static std::optional<DungeonCode> parse(std::string_view text);
    std::string text() const;

    friend constexpr auto operator<=>(const DungeonCode&, const DungeonCode&) = default;
};

/// An enemy type "001" to "030" at a level 1 to 99: "001,01".
struct EnemyKey {
    int type = 1;
    int level = 1;

    static std::optional<EnemyKey> parse(std::string_view text);
    std::string text() const;

    friend constexpr auto operator<=>(const EnemyKey&, const EnemyKey&) = default;
};

inline constexpr int allyCount = 50;

/// An ally "001" to "050" at a level 0 to 99: "004,05".
struct PetKey {
    int id = 1;
    int level = 0;

    static std::optional<PetKey> parse(std::string_view text);
    std::string text() const;

    friend constexpr auto operator<=>(const PetKey&, const PetKey&) = default;
};

/// Where an ally stands in the collection and in the names of its save keys: its id plus 3.
constexpr int petIndex(int id) {
    return id + 3;
}

/// The hero's stats, in the order of their save and display codes.
enum class StatCode { mHP, mSt, dmg, def, HPR, StR, crChance, crd, atr, lre, fre, cre, ere, dre, hre };

inline constexpr std::array allStatCodes{StatCode::mHP, StatCode::mSt, StatCode::dmg,      StatCode::def,
                                         StatCode::HPR, StatCode::StR, StatCode::crChance, StatCode::crd,
                                         StatCode::atr, StatCode::lre, StatCode::fre,      StatCode::cre,
                                         StatCode::ere, StatCode::dre, StatCode::hre};

std::optional<StatCode> parseStatCode(std::string_view text);
/// "mHP", "cr%" and the like.
std::string_view statCodeText(StatCode code);

/// The six equipment slots, in the order in which their save keys are read; also the six item families.
enum class EquipmentKind { helm, sword, armor, boots, amulet, ring };

inline constexpr std::array allEquipmentKinds{EquipmentKind::helm,  EquipmentKind::sword,  EquipmentKind::armor,
                                              EquipmentKind::boots, EquipmentKind::amulet, EquipmentKind::ring};

std::optional<EquipmentKind> parseEquipmentKind(std::string_view text);
/// "helm", "sword" and the like.
std::string_view equipmentKindText(EquipmentKind kind);

inline constexpr int bagSlotCount = 36;

/// A bag slot 1 to 36, or an equipment slot.
class ItemSlotKey {
public:
    static ItemSlotKey bag(int slot) { return ItemSlotKey(slot); }
    static ItemSlotKey worn(EquipmentKind kind) { return ItemSlotKey(kind); }
    static std::optional<ItemSlotKey> parse(std::string_view text);

    bool isBag() const { return std::holds_alternative<int>(slot); }
    /// Only for a bag slot.
    int bagSlot() const { return std::get<int>(slot); }
    /// Only for an equipment slot.
    EquipmentKind kind() const { return std::get<EquipmentKind>(slot); }
    /// "12" or "helm", as in the save keys.
    std::string text() const;

    friend bool operator==(const ItemSlotKey&, const ItemSlotKey&) = default;

private:
    explicit ItemSlotKey(std::variant<int, EquipmentKind> value) : slot(value) {}

    std::variant<int, EquipmentKind> slot;
};

enum class ItemRank { common, uncommon, rare };

std::optional<ItemRank> parseItemRank(std::string_view text);
/// "Common", "Uncommon" or "Rare".
std::string_view itemRankText(ItemRank rank);

} // namespace isles
