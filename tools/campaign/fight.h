#pragma once

#include "campaign/screen.h"

#include <optional>
#include <vector>

namespace isles::campaign {

struct FightHabits {
    /// Whether the hero raises the sword against attacks at all.
    bool blocks = true;
    /// Of every this many attacks, one is let through on purpose: no player blocks everything.
    int attacksPerMiss = 4;
    /// The shortest time between two swipes, in milliseconds: five a second.
    double swipeGap = 200;
    /// How often the bot looks at the screen, in milliseconds.
    double glance = 100;
    /// The share of health below which a potion is drunk.
    double potionBelow = 0.6;
};

enum class FightEnd { won, lost };

struct FightReport {
    FightEnd end = FightEnd::won;
    /// Game time from the Fight button to the fight's end, in seconds.
    double seconds = 0;
    /// Attacks met by the sword, and attacks that hurt the hero.
    int blocks = 0;
    int hurts = 0;
    /// Bombs that went off on the hero.
    int bursts = 0;
};

/// Plays one encounter, from its Fight button to the result screen or the defeat dialog, by touches alone.
class Fighter {
public:
    Fighter(Screen& hands, FightHabits chosen) : screen(hands), habits(chosen) {}

    FightReport fight(Point fightButton);

private:
    /// An attack's marker, the alpha of its fading ring, and whether the bot chose to meet it.
    struct Attack {
        Point at;
        double ring = 1;
        bool blocked = false;
    };

    bool takeFreeRevival(const Look& look);
    void act(const Look& look);
    void followAttacks(const Look& look);
    void guardAgainstAttacks();
    void lowerGuard();
    bool canSwipe(const Look& look) const;
    bool slash(const Look& look);
    void fireReadySkills(const Look& look);
    void drinkWhenLow(const Look& look);
    void swipeAcross(Point centre);

    Screen& screen;
    FightHabits habits;
    std::vector<Attack> attacks;
    int attacksSeen = 0;
    std::optional<Point> guard;
    double lastSwipe = -1e9;
    double lastPotion = -1e9;
    bool bursting = false;
};

} // namespace isles::campaign
