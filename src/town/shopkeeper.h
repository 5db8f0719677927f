#pragma once

#include "engine/scope.h"

#include <array>
#include <string_view>

namespace isles {

enum class Face { normal, angry, happy };

/// The shopkeeper's body with the three faces over it, of which exactly one shows.
class Shopkeeper {
public:
    /// `shop` is "blacksmith1" or "sorceress1", which names the pictures.
    Shopkeeper(Node parent, std::string_view shop);

    void show(Face face);
    Face face() const { return shown; }

    Node group;

private:
    std::array<Node, 3> faces;
    Face shown = Face::normal;
};

} // namespace isles
