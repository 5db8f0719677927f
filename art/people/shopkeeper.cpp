#include "shopkeeper.h"

namespace isles::art {

namespace {

// Left of the shop's buttons and above its dialogue box, which covers the figure's waist.
constexpr double neckX = 250, neckY = 224, scale = 2;

} // namespace

void addShopkeeper(Registry::Family& f, const std::string& id, const Figure& figure) {
    f.add(id + "npc.png", {568, 384}, [=](Canvas& c) { drawFigure(c, figure, neckX, neckY, scale, std::nullopt); })
        .add(id + "npcFaceNormal.png", {568, 384},
             [=](Canvas& c) { drawFace(c, figure, neckX, neckY, scale, Mood::calm); })
        .add(id + "npcFaceAngry.png", {568, 384},
             [=](Canvas& c) { drawFace(c, figure, neckX, neckY, scale, Mood::angry); })
        .add(id + "npcFaceHappy.png", {568, 384},
             [=](Canvas& c) { drawFace(c, figure, neckX, neckY, scale, Mood::happy); });
}

} // namespace isles::art
