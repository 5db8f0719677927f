#pragma once

#include "engine/geometry.h"
#include "playtest/playtest.h"

#include <optional>
#include <string_view>

namespace isles::campaign {

/// One look at the screen: what is drawn, and the numbers behind it.
struct Look {
    Json scene;
    Json state;

    /// The first visible object that shows this picture or says this text.
    std::optional<Point> find(std::string_view what, double minimumAlpha = 0.99) const;
    bool shows(std::string_view what, double minimumAlpha = 0.99) const { return find(what, minimumAlpha).has_value(); }
    std::string page() const { return scene["page"]; }
    bool alert() const { return scene["alert"].is_object(); }
    /// The page and every picture and text in sight, for a report of where the bot got stuck.
    std::string describe() const;
};

/// The bot's hands and eyes on the windowless game: touches and the virtual clock in, looks out.
class Screen {
public:
    explicit Screen(Playtest& driven) : game(driven) {}

    Look look();
    /// Only the scene, for a quick glance.
    Json scene();
    Json state();

    void wait(double milliseconds);
    void tap(Point at);
    void down(int finger, Point at);
    void move(int finger, Point at);
    void up(int finger, Point at);
    void type(std::string_view text);
    void answer(int button);

    /// A finger laid on `from`, carried to `to` in `steps` moves, and lifted.
    void drag(Point from, Point to, int steps = 3);

    /// Game time in milliseconds.
    double now() const { return clock; }

private:
    void command(const std::string& line);

    Playtest& game;
    double clock = 0;
};

} // namespace isles::campaign
