#pragma once

#include "engine/scope.h"
#include "ui/music.h"

namespace isles {

/// `setupMenu`: the title, with the menu music. The first touch anywhere, even while the title is still arriving,
/// fades it out and then hands over to `startAfterMenu`.
class TitleScreen final : public Screen {
public:
    static constexpr Duration fadeOut = 500ms;

    TitleScreen(Scope& outer, Music& music, Callback startAfterMenu);
};

} // namespace isles
