#pragma once

#include "engine/scope.h"
#include "ui/sound_bank.h"

#include <functional>

namespace isles {

/// "Retreat to town?": a panel that widens from the middle, with "OK" and "No". While it is open nothing beneath it
/// acts. It takes one answer, fades, and then tells `answered` whether the answer was "OK".
class RetreatConfirmation final : public Screen {
public:
    static constexpr Duration widens = 300ms;
    static constexpr Duration fades = 300ms;
    static constexpr Point okAt{310, 207};
    static constexpr Point noAt{170, 207};

    RetreatConfirmation(Scope& outer, const SoundBank& sounds, std::function<void(bool ok)> answered);

    Node group;

private:
    void choose(bool ok);

    std::function<void(bool)> answered;
    Task okPress;
    Task noPress;
};

/// A button of the panels: the word over a half-clear strip, pressable wherever it is.
Node addPanelButton(Node parent, const char* label, Point at);

} // namespace isles
