#pragma once

#include "engine/scope.h"
#include "ui/sound_bank.h"

#include <functional>
#include <string>

namespace isles {

enum class DefeatAnswer { revive, leave };

/// The panel that a lost fight shows: the question of revival, "Leave" and "Yes". It takes one answer, fades, and
/// then tells `chosen`; shown again for lack of crystals, it waits for `takeAnswer` before it hears another.
class DefeatDialog final : public Screen {
public:
    /// Beneath the offer of crystals, which is narrower, the dialog stays in sight but faint enough not to be read.
    static constexpr double recededAlpha = 0.25;

    DefeatDialog(Scope& outer, const SoundBank& sounds, std::string question, std::function<void(DefeatAnswer)> chosen);

    /// Shown again, receded, as the offer of crystals opens above it.
    void recede() const { group.setAlpha(recededAlpha); }
    /// At full view, both buttons heed the next release on either of them, and only that one.
    void takeAnswer();

    Node group;
    Node leaveButton;
    Node yesButton;

private:
    Node makeButton(const std::string& label, Point at);
    void choose(DefeatAnswer answer);

    std::function<void(DefeatAnswer)> chosen;
    Task leavePress;
    Task yesPress;
};

/// The question, with the crystals left at the moment of defeat, or the free revival of the first dungeon.
std::string revivalQuestion(bool free, std::int64_t diamondCount);

} // namespace isles
