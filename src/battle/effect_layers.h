#pragma once

#include "engine/scope.h"

namespace isles {

/// `battleGraphics` and its `loadingGroup`: full-screen layers that rest at alpha 0 (the overlay hidden) for as
/// long as the game runs, and come above every other group whenever they show.
class EffectLayers {
public:
    explicit EffectLayers(Scope& game);

    /// Brings the layer to the front of the effect layers and them to the front of the stage, then sets its alpha.
    void showLayer(Node layer, double alpha) const;
    /// Fog2, then fog1, come to the front (their alphas are the caller's).
    void bringFogToFront() const;

    void showLoadingOverlay() const;
    void hideLoadingOverlay() const;

    Node battleGraphics;
    Node bloodSplash;
    Node redFlash;
    Node fog2;
    Node fog1;
    Node powerFlare;

    struct LoadingOverlay {
        Node loadingGroup;
        Node mask;
        Node spinningImage;
        Node text;
    } loadingOverlay;

private:
    Scope scope;
};

} // namespace isles
