/*
 * Keeps the texts of both kinds of dialogue box as compile-time tables, with a small holder that
 * points at whichever table was set last. A caller hands a table to `replace` and then asks `find`
 * for a key, getting back a view of the table's own text. No characters are copied on the way.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace isles {

// Both members are views, so whoever builds a row must keep its characters alive; the rows below
// view string literals, which last as long as the program. A row beyond a table's declared size
// fails to compile, while one too few leaves a last row with an empty key and text.
struct DialogueLine {
    // Must match the key asked for exactly, and should be unique in its table, because a second
    // row with the same key is never reached. The comma in "tutorial1,2" is part of the key.
    std::string_view key;
    std::string_view text;
};

/// `dialogues`: what the shopkeepers say, and the gossip they pass on, one sentence each.
inline constexpr std::array<DialogueLine, 35> shopLines{{
    {"blacksmith1Welcome", "Welcome to the weapon shop! We have the best weapons in the town!"},
    {"blacksmith1ByeAngry", "Come again next time! If you have the money!"},
    {"sorceress1Welcome", "......"},
    {"sorceress1ByeAngry", "Please come again..."},
    {"gossip1", "Hold two fingers on the screen to raise your sword and block."},
    {"gossip2", "A block only holds if the enemy's mark lands on your sword."},
    {"gossip3", "Swipe across an enemy standing in front of you to slash it."},
    {"gossip4", "An enemy at the back is out of reach, so wait for it to step up."},
    {"gossip5", "Every slash costs stamina, and a tired arm hits for nothing."},
    {"gossip6", "Stamina comes back on its own, so catch your breath."},
    {"gossip7", "A stamina potion gets a tired sword arm swinging again."},
    {"gossip8", "Put on your best gear in town before you set off on a quest."},
    {"gossip9", "Pick your three allies before a quest, not halfway through it."},
    {"gossip10", "Compare items on the Player Stat screen before you wear them."},
    {"gossip11", "The Player Stat screen shows what each piece of gear adds."},
    {"gossip12", "Rare items shine yellow, Uncommon ones blue, Common ones white."},
    {"gossip13", "A yellow name means Rare, so hold on to that one!"},
    {"gossip14", "A blue name is Uncommon, a cut above the plain white ones."},
    {"gossip15", "Some gear wants a higher level before it lets you wear it."},
    {"gossip16", "Check an item\u2019s required level before you pay for it."},
    {"gossip17", "The blacksmith sells chests, and each one holds a piece of gear."},
    {"gossip18", "A dearer chest gives better odds of something rare."},
    {"gossip19", "Sell what you don\u2019t need; gold beats clutter."},
    {"gossip20", "Either shop pays fair gold for the items you bring in."},
    {"gossip21", "The sorceress\u2019 hut has potions, stamina potions and bombs."},
    {"gossip22", "Low on potions? The sorceress brews them in her hut."},
    {"gossip23", "The sorceress says little, but her potions speak for her."},
    {"gossip24", "Crystals summon new allies to fight beside you."},
    {"gossip25", "A summon costs thirty crystals, so spend them wisely."},
    {"gossip26", "Clear a dungeon's third tier for the first time to earn crystals."},
    {"gossip27", "Gear with HP recover heals you a little all through a fight."},
    {"gossip28", "Stamina recover on your gear means more slashes, less panting."},
    {"gossip29", "Critical chance and critical damage make lucky swings hurt."},
    {"gossip30", "Choose your party on the Allies Stat screen before you go."},
    {"gossip31", "Summon an ally you already have and the two become one, stronger."},
}};

/// `tutorialDialogues`: Yuzune's lessons.
inline constexpr std::array<DialogueLine, 11> tutorialLines{{
    {"tutorial1,1", "So this is the village. Welcome, hero!"},
    {"tutorial1,2", "Before the real thing, let's have a practice run."},
    {"tutorial1,3", "Tap Quest and pick the first dungeon."},
    {"tutorial2,1", "Not bad for a first fight! I was watching."},
    {"tutorial2,2", "Still, nobody should face the isles alone."},
    {"tutorial2,3", "Let me fight beside you. Open Allies Stat."},
    {"tutorial3,1", "With me in your party, I'll fight at your side."},
    {"tutorial3,2", "In a fight, tap my icon once it rises."},
    {"tutorial3,3", "That lets loose my super move. It stings!"},
    {"tutorial3,4", "Crystals can summon more allies to join us."},
    {"tutorial3,5", "That's all I can teach you. Off you go!"},
}};

/// `lines`: the one table that every dialogue box types from. Each new box fills it with its own module's lines, so
/// a box types only the lines of the kind of box made last; shops and tutorials never overlap.
class DialogueLines {
public:
    // Only the span is replaced, so the array behind `table` must outlive its use here, as the two
    // constant tables do. A view returned earlier by `find` still points into the old table, so a
    // line being typed from it carries on unchanged.
    void replace(std::span<const DialogueLine> table) { lines = table; }
    /// Empty for a key that the table does not hold.
    std::string_view find(std::string_view key) const;

private:
    // Empty until the first `replace`; until then each lookup misses and gives an empty view.
    std::span<const DialogueLine> lines;
};

} // namespace isles
