#pragma once

#include "engine/measurer.h"
#include "engine/node.h"

#include <cstdint>
#include <string>

namespace isles {

/// "EXP: 1000/1600", or "EXP: MAX" at level 99.
std::string experienceLine(int level, std::int64_t petsExp);
/// "Lv.05".
std::string levelLine(int level);
/// "ATK: 21", the damage's whole part.
std::string attackLine(int id, int level);
/// "ATK speed: 9.5s".
std::string attackSpeedLine(int id, int level);

/// The card of one ally, as the summon and the ally page show it: the picture in its frames, the texts of one
/// level, and the rarity's stars. It fills the right half of the stage.
class AllyCard {
public:
    /// Where the card keeps its texts, in stage points; each fits the card's longest text.
    static constexpr double textLeft = 264;
    static constexpr double nameRoom = 156;
    static constexpr double skillTextRoom = 188;

    /// The summon writes the level one size larger than the ally page.
    AllyCard(Node parent, Measurer& measurer, int id, int level, std::string experience, double levelSize = 10);

    /// The same ally at another level.
    void show(int level, std::string experience);

    Node group() const { return card; }
    Node nameText() const { return name; }
    Node skillText() const { return skill; }

private:
    Measurer& measurer;
    int id;
    Node card;
    Node levelText;
    Node name;
    Node attack;
    Node attackSpeed;
    Node skill;
    Node experienceText;
};

} // namespace isles
