/*
 * Stacks a body picture and three face pictures of the same size in one group, then changes the
 * expression by visibility alone, adding no pictures after construction.
 */
#include "town/shopkeeper.h"

#include <string>

namespace isles {
namespace {

constexpr Size pictureSize{568, 384};
// Follows the order of `Face`, whose value indexes `faces`: angry is 1, so the second picture
// shows.
constexpr std::array<const char*, 3> faceNames{"npcFaceNormal.png", "npcFaceAngry.png", "npcFaceHappy.png"};

} // namespace

Shopkeeper::Shopkeeper(Node parent, std::string_view shop) {
    const std::string pictures = "images/" + std::string(shop);
    group = parent.addGroup();
    group.addImage(pictures + "npc.png", pictureSize, stageCentre);
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces.at(face) = group.addImage(pictures + faceNames.at(face), pictureSize, stageCentre);
    show(Face::normal);
}

void Shopkeeper::show(Face face) {
    shown = face;
    for (std::size_t each = 0; each < faces.size(); ++each)
        faces.at(each).setVisible(each == static_cast<std::size_t>(face));
}

} // namespace isles
