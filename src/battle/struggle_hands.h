#pragma once

#include "engine/scope.h"

namespace isles {

/// The two hands that bob above the fight while the hero struggles or is caught, in opposite phase.
class StruggleHands {
public:
    static constexpr Duration fadeTime = 500ms;

    explicit StruggleHands(Scope& scope);

    void fadeOut() const;

private:
    Scope& scope;
    Node right;
    Node left;
};

} // namespace isles
