/*
 * Computes the height field from which the map's coasts are traced. Bumps and waves shape the raw
 * land, ship stops cut it down, and buildings raise it again, in that order.
 */
#include "isles.h"

#include "catalogue/dungeon_rows.h"
#include "catalogue/map_layout.h"

#include <cmath>

namespace isles::art {

namespace {

double bump(Vec p, double x, double y, double r) {
    const double dx = p.x - x, dy = p.y - y;
    return std::exp(-(dx * dx + dy * dy) / (2 * r * r));
}

} // namespace

double isleHeight(int isle, Vec p) {
    const auto building = [isle](int k) {
        // Isles count from 1 and their rows lie in consecutive runs.
        return dungeonRows[static_cast<std::size_t>((isle - 1) * dungeonsPerIsland + k)].building;
    };
    double h = 0;
    for (int k = 0; k < dungeonsPerIsland; ++k)
        h += 1.3 * bump(p, building(k).x, building(k).y, 42);
    const double seed = isle * 1.7;
    h += .16 * std::sin(p.x * .045 + p.y * .031 + seed) + .1 * std::sin(p.x * .09 - p.y * .075 + 2 * seed) +
         .06 * std::sin(p.x * .21 + p.y * .17 + 3 * seed) - .55;
    // The ships' berths and courses stay open water, and every building keeps solid ground under its walls.
    const ShipRoutes& route = mapShipRoutes[static_cast<std::size_t>(isle - 1)];
    // The cap is -.3 up to 12 units from a stop and reaches 0 at 18.
    for (Point s : {route.arrivingTo, route.departingFrom, route.departingTo})
        h = std::min(h, -.3 + std::max(0.0, std::hypot(p.x - s.x, p.y - s.y) - 12) * .05);
    // This comes last so that buildings win over water: at least .35 within 25 units each way,
    // fading to 0 about 5.8 further out.
    for (int k = 0; k < dungeonsPerIsland; ++k) {
        const double dx = std::max(0.0, std::abs(p.x - building(k).x) - 25),
                     dy = std::max(0.0, std::abs(p.y - building(k).y) - 25);
        h = std::max(h, .35 - std::hypot(dx, dy) * .06);
    }
    return h;
}

} // namespace isles::art
