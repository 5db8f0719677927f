#pragma once

#include "engine/scope.h"
#include "ui/sound_bank.h"

#include <functional>
#include <string>

namespace isles {

/// `yesNoPanel`: a message with "OK" and "No" over the middle of the stage. It keeps every touch on its area from
/// what lies beneath, takes one answer, and then fades out and closes itself.
class YesNoPanel final : public Screen {
public:
    static constexpr Size size{240, 160};
    static constexpr Duration fadeOut = 300ms;

    struct Answers {
        /// At the release on a button, while the panel begins to fade: true for "OK".
        std::function<void(bool ok)> chosen;
        /// Once the panel has faded out and gone.
        std::function<void(bool ok)> gone;
    };

    /// Made on top of the stage, so that it lies above everything present.
    YesNoPanel(Scope& outer, const SoundBank& sounds, std::string message, Answers answers);

    Node group() const { return panel; }

private:
    void addButton(std::string caption, Point centre, bool ok);
    void answer(bool ok);

    Answers answers;
    Node panel;
    bool answered = false;
};

} // namespace isles
