/*
 * Lays out an ally's card and writes the lines that change with its level. The constructor places
 * the pictures and the fixed texts, then hands over to show, which can be called again for another
 * level of the same ally. The line functions need no card, so the same wording can be used
 * elsewhere.
 */
#include "allies/ally_card.h"

#include "catalogue/allies.h"
#include "profile/ally_collection.h"

#include <cmath>

#include <fmt/format.h>

namespace isles {
namespace {

constexpr Size frameSize{480, 320};
constexpr Size starSize{25, 24};
constexpr Point levelCentre{275, 32};
constexpr Point nameCentre{373, 32};
constexpr Point starsStart{274, 156};
constexpr double typeTop = 180;
constexpr double attackTop = 192;
constexpr double attackSpeedLeft = 362;
constexpr double experienceTop = 206;
constexpr Point skillNameCentre{358, 234};
constexpr double skillTextTop = 252;
constexpr double skillTextSize = 7;

constexpr TextStyle small(double size) {
    return {.size = size};
}

// Anchored at the top left, so a text keeps its left edge when show gives it a longer line.
Node addLeftText(Node parent, std::string text, Point topLeft, double size) {
    return parent.addText(std::move(text), topLeft, small(size)).setAnchor(anchor::topLeft);
}

} // namespace

// Without a next requirement there is no total to count towards, and petsExp is ignored.
std::string experienceLine(int level, std::int64_t petsExp) {
    const auto next = nextPetsRequiredExp(level);
    if (!next)
        return "EXP: MAX";
    return fmt::format("EXP: {}/{}", petsExp, *next);
}

// Pads to two digits: 7 gives "Lv.07".
std::string levelLine(int level) {
    return fmt::format("Lv.{:02}", level);
}

// Damage is rounded down, so 12.9 shows as 12.
std::string attackLine(int id, int level) {
    return fmt::format("ATK: {}", static_cast<std::int64_t>(std::floor(allyStats(PetKey{id, level}).petsDmg)));
}

// The rate is counted in millionths of a second: 1500000 shows as 1.5s.
std::string attackSpeedLine(int id, int level) {
    const double seconds = static_cast<double>(allyStats(PetKey{id, level}).petsAttackRate.count()) / 1e6;
    return fmt::format("ATK speed: {}s", seconds);
}

AllyCard::AllyCard(Node parent, Measurer& sizes, int ally, int level, std::string experience, double levelSize)
    : measurer(sizes), id(ally) {
    // The qualifier is needed, as the parameter named ally hides the function here.
    const Ally& record = isles::ally(id);
    card = parent.addGroup();
    card.addImage("images/cardFrame.png", frameSize, stageCentre);
    card.addImage(fmt::format("images/cardImage{:03}.png", id), frameSize, stageCentre);
    card.addImage("images/cardFrame2.png", frameSize, stageCentre);
    levelText = card.addText({}, levelCentre, small(levelSize));
    name = card.addText(std::string(record.petsName), nameCentre, small(12)).setMaxWidth(nameRoom);
    addLeftText(card, std::string(allyTypeText(record.petsType)), {textLeft, typeTop}, 8);
    attack = addLeftText(card, {}, {textLeft, attackTop}, 10);
    attackSpeed = addLeftText(card, {}, {attackSpeedLeft, attackTop}, 10);
    experienceText = addLeftText(card, {}, {textLeft, experienceTop}, 8);
    card.addText(std::string(record.petsSkillName), skillNameCentre, small(10));
    skill = addLeftText(card, {}, {textLeft, skillTextTop}, skillTextSize);
    // Stars run rightwards from the first: a rarity of 3 puts them at 274, 299 and 324.
    for (int star = 0; star < record.petsRarity; ++star)
        card.addImage("images/star.png", starSize, {starsStart.x + star * starSize.width, starsStart.y});
    card.pivotOn(stageCentre);
    // Comes last, since show writes into the text nodes made above.
    show(level, std::move(experience));
}

void AllyCard::show(int level, std::string experience) {
    levelText.setText(levelLine(level));
    attack.setText(attackLine(id, level));
    attackSpeed.setText(attackSpeedLine(id, level));
    // Wrapped at the size the skill node was made with. A different size in either place would
    // break lines at the wrong width.
    skill.setText(measurer.wrap(petsSkillDes(PetKey{id, level}), Font::corbenRegular, skillTextSize, skillTextRoom));
    experienceText.setText(std::move(experience));
}

} // namespace isles
