#pragma once

#include "engine/scope.h"
#include "ui/sound_bank.h"

#include <cstdint>
#include <optional>

namespace isles {

/// The scroll over the town after a cleared dungeon: the gold brought home and, for a third tier's first clear, the
/// crystals it paid. It takes the touches that fall on it, and its OK takes one answer and fades it away.
class CompletionScroll final : public Screen {
public:
    static constexpr Duration fades = 300ms;

    CompletionScroll(Scope& outer, const SoundBank& sounds, std::int64_t battleMoney, std::optional<int> crystals);

    Node group;
    Node okButton;

private:
    Task okPress;
};

} // namespace isles
