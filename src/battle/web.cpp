#include "battle/encounter.h"
#include "battle/specials.h"
#include "battle/struggle_hands.h"

#include <array>
#include <string>

namespace isles {
namespace {

constexpr int tapsPerChain = 5;

/// Three layers of chain over the stage, chain3 on top. Taps tear them in order, chain1 first, though it lies at the
/// bottom, a fifth of a layer at a time; the tap after the last is torn frees the hero. Counted in whole taps, so
/// that no layer lingers at a hair of alpha.
class Web final : public Screen {
public:
    Web(Scope& outer, Encounter& fight) : Screen(outer), encounter(fight) {
        encounter.resumeInput();
        for (std::size_t layer = 0; layer < chains.size(); ++layer)
            chains[layer] = scope.own(
                scope.stage().addImage("images/chain" + std::to_string(layer + 1) + ".png", stageSize, stageCentre));
        encounter.state.playerState = PlayerState::webbed;
        hands.emplace(scope);
        listener = scope.onTouch([this](const Touch& touch) {
            if (touch.phase == TouchPhase::began)
                tap();
            return false;
        });
        scope.onEnd([this] {
            if (!free)
                encounter.state.playerState = PlayerState::normal;
        });
    }

private:
    static constexpr int tapsToTear = tapsPerChain * 3;

    void tap() {
        if (torn < tapsToTear) {
            const int layer = torn / tapsPerChain;
            ++torn;
            const int left = tapsPerChain - (torn - layer * tapsPerChain);
            chains.at(static_cast<std::size_t>(layer)).setAlpha(static_cast<double>(left) / tapsPerChain);
            return;
        }
        free = true;
        listener.cancel();
        encounter.state.playerState = PlayerState::normal;
        hands->fadeOut();
        for (const Node chain : chains)
            chain.remove();
        encounter.resumeInput();
        scope.after(StruggleHands::fadeTime, [this] { close(); });
    }

    Encounter& encounter;
    std::array<Node, 3> chains;
    /// Above the chains.
    std::optional<StruggleHands> hands;
    Task listener;
    int torn = 0;
    bool free = false;
};

} // namespace

void spawnWeb(Encounter& encounter) {
    encounter.specials.open<Web>(encounter);
}

} // namespace isles
