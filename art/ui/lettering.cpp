/*
 * Draws the gold letters of the victory sign, one picture to a letter, and the game over text on a
 * brushed stripe.
 */
#include "interface.h"
#include "style.h"

#include "kit/ornament.h"

#include <string>

namespace isles::art {
namespace {

using namespace ink;

void victoryLetter(Canvas& c, char letter) {
    // Files are named in lower case but show capitals: 'v' - 'a' + 'A' gives 'V'.
    const std::string s(1, static_cast<char>(letter - 'a' + 'A'));
    goldLettering(c, s.c_str(), c.width() / 2, c.height() - 9, 42);
}

void gameOver(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.brush(Strokes(Outline({{6, h / 2 + 3}, {w / 2, h / 2 - 1}, {w - 6, h / 2 + 2}})), 30, crimson, .85, .5);
    title(c, "GAME OVER", w / 2, h / 2 + 9, 26, mix(washi, peach, .3));
}

} // namespace

void addLettering(Registry::Family& f) {
    // No letter occurs twice in the word, so the file names don't clash.
    for (char letter : std::string("victory"))
        f.add(std::string(1, letter) + ".png", {40, 48}, [letter](Canvas& c) { victoryLetter(c, letter); });
    f.add("gameOverText.png", {162, 42}, gameOver);
}

} // namespace isles::art
