/*
 * Creates the full-screen effect layers and the loading overlay once, and later only reorders them
 * and sets their alpha or visibility. The effects share one group and the overlay has its own, so
 * whichever group was raised last lies on top.
 */
#include "battle/effect_layers.h"

namespace isles {
namespace {

constexpr Size withMargins{568, 384};

} // namespace

EffectLayers::EffectLayers(Scope& game) : scope(&game) {
    battleGraphics = scope.addGroup();
    bloodSplash = battleGraphics.addImage("images/bloodSplash.png", {291, 300}, stageCentre).setAlpha(0);
    redFlash = battleGraphics.addRect(withMargins, stageCentre, {255, 0, 0}).setAlpha(0);
    fog2 = battleGraphics.addImage("images/fog2.png", withMargins, stageCentre).setAlpha(0);
    fog1 = battleGraphics.addImage("images/fog1.png", withMargins, stageCentre).setAlpha(0);
    powerFlare = battleGraphics.addImage("images/flare.png", {293, 297}, stageCentre).setAlpha(0);

    LoadingOverlay& overlay = loadingOverlay;
    overlay.loadingGroup = scope.addGroup();
    overlay.mask = overlay.loadingGroup.addRect({960, 640}, stageCentre, black).setAlpha(0.75);
    overlay.spinningImage = overlay.loadingGroup.addImage("images/spinner.png", {60, 60}, stageCentre);
    overlay.text = overlay.loadingGroup.addText("Loading....", {stageCentre.x, stageCentre.y + 60},
                                                {.size = 24, .font = Font::impact});
    overlay.loadingGroup.setVisible(false);
    scope.swallowTouches(overlay.mask);
    // Turns for as long as the scope lives, hidden or not; the node is captured by value, so the
    // callback does not depend on this object's address.
    scope.every(100ms, [spinner = overlay.spinningImage] { spinner.setRotation(spinner.rotation() + 1); });
}

void EffectLayers::showLayer(Node layer, double alpha) const {
    layer.toFront();
    battleGraphics.toFront();
    layer.setAlpha(alpha);
}

void EffectLayers::bringFogToFront() const {
    fog2.toFront();
    fog1.toFront();
    battleGraphics.toFront();
}

void EffectLayers::showLoadingOverlay() const {
    // Raised at each showing, since showLayer or bringFogToFront may have put the effects above
    // it.
    loadingOverlay.loadingGroup.toFront().setVisible(true);
}

void EffectLayers::hideLoadingOverlay() const {
    loadingOverlay.loadingGroup.setVisible(false);
}

} // namespace isles
