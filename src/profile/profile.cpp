/*
 * Holds the hero's lasting values in memory and writes each change through to the SaveStore. The
 * constructor checks every loaded text, since the files may hold anything. All changes of supplies
 * pass through assign, which also tells the purse listeners, before the key is saved or added to a
 * batch. The tutorial stage alone has no copy in memory.
 */
#include "profile/profile.h"

#include "profile/saved_values.h"
#include "profile/stats.h"

#include <optional>

namespace isles {
namespace {

// Indexed by the value of Supply, so the keys must stay in the order of that enum.
const std::array<std::string, 5> supplyKeys{"money.data", "diamond.data", "potion.data", "staminaPotion.data",
                                            "bomb.data"};
const std::string heroKey = "oldPlayer.data";
const std::string nameKey = "playerName.data";
const std::string experienceKey = "exp.data";
const std::string tutorialKey = "tutorial.data";

const std::string& supplyKey(Supply supply) {
    return supplyKeys.at(static_cast<std::size_t>(supply));
}

/// A stage or kind saved as one digit from 0 to `last`.
template <typename Enum>
std::optional<Enum> parseDigit(std::string_view text, Enum last) {
    // With youngLad, whose value is 2, as the last one, "0" to "2" pass, while "3", "02" and the
    // empty text do not.
    if (text.size() != 1 || text[0] < '0' || text[0] > '0' + static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(text[0] - '0');
}

/// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
    // and those above 0xF4 lie beyond Unicode.
    return 0;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto length = static_cast<std::size_t>(sequenceLength(lead));
        // The length is compared first, so that the loop below cannot read past the end of a
        // sequence that was cut off.
        if (length == 0 || text.size() < length)
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                return false;
        // The 0 stands in for a missing second byte after a last ASCII character. The leads tested
        // below have three or four bytes, so theirs is present.
        const auto second = static_cast<unsigned char>(text.size() > 1 ? text[1] : 0);
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

std::string heroKindText(HeroKind kind) {
    return std::to_string(static_cast<int>(kind));
}

bool isPlayerName(std::string_view name) {
    // The limit counts bytes, not characters: ten letters of two bytes each fill it. An empty name
    // passes.
    return name.size() <= longestPlayerName && isUtf8(name);
}

Profile::Profile(SaveStore& saves) : store(saves) {
    hero = loadChecked(
        store, heroKey, [](std::string_view text) { return parseDigit(text, HeroKind::youngLad); }, "a hero");
    experience = loadWholeNumber(store, experienceKey);
    level = isles::playerLevel(experience);
    name = loadChecked(
        store, nameKey,
        [](std::string_view text) { return isPlayerName(text) ? std::optional<std::string>(text) : std::nullopt; },
        "a name of at most 20 bytes of UTF-8");
    for (std::size_t supply = 0; supply < supplies.size(); ++supply)
        supplies[supply] = loadWholeNumber(store, supplyKey(static_cast<Supply>(supply)));
}

// The name is not checked here. One that isPlayerName refuses would be saved, but not accepted at
// the next start, so callers should check it first.
bool Profile::chooseHero(HeroKind kind, std::string playerName) {
    hero = kind;
    name = std::move(playerName);
    SaveBatch change;
    change.set(heroKey, heroKindText(hero));
    change.set(nameKey, name);
    return store.save(change);
}

bool Profile::setPlayerExp(std::int64_t playerExp) {
    experience = playerExp;
    // The level is always worked out from the experience and has no key of its own. The qualifier
    // is needed because the member playerLevel() hides the free function.
    level = isles::playerLevel(experience);
    return store.saveValue(experienceKey, experience);
}

void Profile::set(Supply supply, std::int64_t value, SaveBatch& change) {
    assign(supply, value);
    change.set(supplyKey(supply), value);
}

bool Profile::set(Supply supply, std::int64_t value) {
    assign(supply, value);
    return store.saveValue(supplyKey(supply), value);
}

void Profile::assign(Supply supply, std::int64_t value) {
    // Stored before the listeners are told, so that they read the new amount. They are also told
    // when the amount is the same as before.
    supplies[static_cast<std::size_t>(supply)] = value;
    if (supply == Supply::money || supply == Supply::diamondCount)
        purseListeners.notify();
}

TutorialStage Profile::tutorialStage() const {
    return loadChecked(
        store, tutorialKey, [](std::string_view text) { return parseDigit(text, TutorialStage::done); },
        "a tutorial stage");
}

bool Profile::setTutorialStage(TutorialStage stage) {
    return store.saveValue(tutorialKey, std::to_string(static_cast<int>(stage)));
}

} // namespace isles
