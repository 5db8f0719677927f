#pragma once

#include "engine/scope.h"
#include "world/dialogue_lines.h"

#include <string_view>

namespace isles {

/// The two kinds of box: the shopkeepers' (`dialogues`) and the tutorial guide's (`tutorialDialogues`).
enum class DialogueModule { dialogues, tutorialDialogues };

/// `dialogueBox`: a line typed two bytes at a time. Closing it (`destroy`) removes its group and stops the typing,
/// and so does removing the group that holds it.
class DialogueBox final : public Screen {
public:
    static constexpr Duration typingPeriod = 3ms;

    /// `new`: fills `lines` with the module's own. A shopkeeper's box is a group in `parent` whose text's top left
    /// corner is the group's origin, framed by its owner; the guide's lies on the stage, `parent` unused, with the
    /// guide's picture, the frame and her name.
    DialogueBox(Scope& outer, DialogueLines& lines, DialogueModule module, Node parent = {});

    /// Types `lines`[key] from an empty text, in place of whatever was being typed.
    void changeLine(std::string_view key);
    void destroy() { close(); }

    Node group() const { return box; }
    Node lineText() const { return line; }

private:
    DialogueLines& lines;
    Node box;
    Node line;
    Task typing;
};

} // namespace isles
