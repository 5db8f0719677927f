/*
 * Puts the fight's brief pictures and damage numbers on the stage, and sets up the backgrounds.
 * Splashes and lightning load their frames as stacked nodes that play turns over on a repeating
 * task, while slash marks and numbers are single nodes that one tween changes and then removes.
 * The effects are owned by the scope passed in; the backgrounds belong to the scene group instead.
 */
#include "battle/hit_effects.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace isles {
namespace {

constexpr Colour criticalYellow{255, 255, 0};
constexpr Colour hurtRed{255, 100, 100};

/// Frames that show one at a time, on top of each other; `frame` of none hides them all.
struct FlipBook {
    std::vector<Node> frames;

    void show(std::size_t frame) const {
        for (std::size_t index = 0; index < frames.size(); ++index)
            frames[index].setVisible(index == frame);
    }
    void remove() const {
        for (const Node each : frames)
            each.remove();
    }
};

/// Shows frame 0 at once and one frame a tick after it, and removes them all at the last tick.
void play(Scope& scope, std::vector<Node> frames, Duration tick) {
    // Book and counter are shared pointers because the repeating task goes on using them after
    // play has returned.
    const auto book = std::make_shared<FlipBook>(FlipBook{std::move(frames)});
    book->show(0);
    // One tick more than there are frames. Tick 1 shows frame 0 again, so the first frame stays
    // for two ticks: four frames at 40 ms change at 80, 120 and 160 ms and are removed at 200 ms.
    const int ticks = static_cast<int>(book->frames.size()) + 1;
    auto next = std::make_shared<int>(0);
    scope.repeat(ticks, tick, [book, next, ticks] {
        if (++*next == ticks)
            book->remove();
        else
            book->show(static_cast<std::size_t>(*next - 1));
    });
}

std::string amountText(double amount) {
    // The format alone would round to nearest; the floor makes 12.7 read 12. The hero's damage
    // arrives already rounded up by decideHit, so it passes unchanged.
    return fmt::format("{:.0f}", std::floor(amount));
}

} // namespace

void spawnSplash(Scope& scope, Point at, SplashColour colour) {
    std::vector<Node> frames;
    for (int frame = 1; frame <= 4; ++frame) {
        const std::string file =
            "images/hitSplash" + std::to_string(frame) + (colour == SplashColour::red ? "Red.png" : ".png");
        frames.push_back(scope.own(scope.stage().addImage(file, {212, 236}, at)).setAlpha(0.5));
    }
    play(scope, std::move(frames), 40ms);
}

void spawnSmallSplash(Scope& scope, Point at, SplashColour colour) {
    const std::string file = colour == SplashColour::red ? "images/smallSplash1Red.png" : "images/smallSplash1.png";
    const Node splash = scope.own(scope.stage().addImage(file, {50, 50}, at)).setAlpha(0.5);
    // The first tick does nothing; the second, at 400 ms, removes the splash.
    auto ticks = std::make_shared<int>(0);
    scope.repeat(2, 200ms, [splash, ticks] {
        if (++*ticks == 2)
            splash.remove();
    });
}

void spawnLargeSplash(Scope& scope, Random& random, Point at, double degrees) {
    // Dividing by 10.0 keeps the fraction, giving scales from 0.2 to 0.7. A mark drawn at 0.4
    // starts about 162 wide and grows to 0.6 while it fades.
    const double grown = random.between(2, 7) / 10.0;
    const Node mark = scope.own(scope.stage().addImage("images/largeSplash.png", {404, 182}, at))
                          .setRotation(degrees)
                          .setScale(grown);
    scope.tween(mark, 160ms).alpha(0).scale(grown + 0.2).thenRemove();
}

void spawnBigLightning(Scope& scope, const SoundBank& sounds) {
    sounds.play(SoundBank::bombSound);
    std::vector<Node> frames;
    // These pictures are numbered from 0, unlike the splashes. Five frames at 80 ms make six
    // ticks, so the lightning is gone after 480 ms.
    for (int frame = 0; frame <= 4; ++frame)
        frames.push_back(scope.own(
            scope.stage().addImage("images/bigLightning" + std::to_string(frame) + ".png", stageSize, stageCentre)));
    play(scope, std::move(frames), 80ms);
}

void dmgText(Scope& scope, double amount, Point feet, DamageKind kind) {
    const bool critical = kind == DamageKind::critical;
    // Smaller y is higher on the stage: for feet at y 300 the number starts at 50 and flies up to
    // -50.
    const Point start{feet.x, feet.y - 250};
    TextStyle style{.size = 24};
    if (critical)
        style.colour = criticalYellow;
    const Node number = scope.own(scope.stage().addText(amountText(amount), start, style)).setScale(critical ? 2 : 1);
    scope.tween(number, 550ms).y(start.y - 100).alpha(0.5).scale(critical ? 3 : 2).thenRemove();
}

void heroDamageText(Scope& scope, double amount, Point at) {
    const Node number =
        scope.own(scope.stage().addText(amountText(amount), at, {.size = 60, .colour = hurtRed, .font = Font::impact}));
    // The goal is a fixed height, not a distance, so the hero's numbers all end at y 60 wherever
    // the attack struck.
    scope.tween(number, 600ms).y(60).alpha(0).thenRemove();
}

Node setUpBackground(Node sceneGroup, int landscape) {
    // The picture gets a group of its own, so that the returned node can be scaled about the
    // stage's middle without touching the rest of the scene.
    const Node group = sceneGroup.addGroup();
    group.addImage("images/bg" + std::to_string(landscape) + ".png", {568, 384}, stageCentre);
    return group.pivotOn(stageCentre);
}

Node setUpTownBackground(Node sceneGroup) {
    return sceneGroup.addImage("images/scene.png", stageSize, stageCentre);
}

} // namespace isles
