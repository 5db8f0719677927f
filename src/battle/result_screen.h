#pragma once

#include "battle/exp_block.h"
#include "battle/neighbours.h"
#include "engine/scope.h"

#include <array>
#include <chrono>
#include <optional>

namespace isles {

class Battle;

/// What the result screen tells of the fight that was won.
struct FightSummary {
    std::int64_t gain = 0;
    double damageTaken = 0;
    std::chrono::seconds battleTime{};
};

/// `generateExpChart`: the word of victory, the fight's experience counted into the hero and the party level by
/// level, and an OK that leads on to the chest once the hero's count has ended.
class ResultScreen final : public Screen {
public:
    ResultScreen(Scope& outer, Battle& battle, FightSummary fight, Callback closed);

    /// One of a party slot's level steps, which the allies count on timers of their own.
    void showPartyStep(int slot, const ExpStep& step);
    /// Makes the OK usable.
    void buttonAppears();

    Node group;
    Node okButton;
    std::optional<ExpBlock> hero;
    /// One block per party slot, an empty slot's dimmed.
    std::array<std::optional<ExpBlock>, 3> party;

private:
    void buildHero();
    void buildParty();
    void buildOk();
    void flyLetters();
    void heroStep(const ExpStep& step);
    void showHealthLine(double before, double after);
    void closeForChest();

    Battle& battle;
    FightSummary fight;
    Callback closed;
    Task okPress;
    /// The level-ups' health lines shown so far, each on its own row.
    int healthLines = 0;
};

} // namespace isles
