#pragma once

#include "engine/scope.h"
#include "profile/profile.h"

#include <array>
#include <string>

namespace isles {

/// The new player's road: the narrator's lines, the choice of hero between two portraits and the name typed into a
/// text field. Nothing is saved until the farewell has been shown; then the hero and the name are saved as one
/// change and the road into the town runs, while the intro fades out beneath the new town.
class Intro final : public Screen {
public:
    static constexpr Duration lineStep = 4000ms;
    static constexpr Duration portraitsArrive = 17000ms;
    static constexpr Duration buttonsArrive = 2300ms;
    static constexpr Duration nameEntryAfterChoice = 10000ms;
    static constexpr Duration farewellToTown = 4000ms;
    static constexpr Duration fadeOut = 3000ms;
    static constexpr std::string_view defaultName = "Player";
    static constexpr std::string_view fieldPrompt = "Your Name Here";

    Intro(Scope& outer, Profile& profile, Callback enterTown);

    const std::string& playerName() const { return name; }

private:
    struct Portrait {
        HeroKind kind;
        Node picture;
        double x;
    };

    void nextLineStep(std::string text);
    void choose(HeroKind kind);
    void choiceConfirmed();
    /// The name entry.
    void generateTextBox();
    void nameConfirmed();
    Node addButton(std::string caption, Size plate, Point centre, Callback action);

    Profile& profile;
    Callback enterTown;
    Node group;
    Node line;
    std::array<Portrait, 2> portraits;
    HeroKind chosen = HeroKind::none;
    Node question;
    Node chooseButton;
    Node otherButton;
    Node confirmButton;
    Task nameField;
    std::string name;
};

} // namespace isles
