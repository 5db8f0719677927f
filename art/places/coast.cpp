/*
 * Traces the outlines of a height field by marching squares. contours samples the field on a grid,
 * finds where the level crosses the sides of each cell and joins those crossings in pairs. It then
 * walks from crossing to crossing to build the outlines, thins the long ones and drops those too
 * small to enclose anything. The walk depends on both cells beside an edge giving its crossing the
 * same number.
 */
#include "coast.h"

#include <array>
#include <unordered_map>

namespace isles::art {

namespace {

// Edges of the grid are numbered so that neighbouring cells name a shared edge alike.
struct Grid {
    int nx, ny;
    double step;
    std::vector<double> v;

    double at(int i, int j) const { return v[static_cast<std::size_t>(j * nx + i)]; }
    // Horizontal edges get even numbers and vertical ones odd, so the two kinds never collide.
    // With nx 10, node (3, 2) owns edges 46 and 47.
    long horizontal(int i, int j) const { return 2L * (j * nx + i); }
    long vertical(int i, int j) const { return 2L * (j * nx + i) + 1; }
};

} // namespace

std::vector<Outline> contours(const std::function<double(Vec)>& height, double level, double width, double tall,
                              double step) {
    // One extra node ends the last step and two more make a rim outside the rectangle: width 480
    // at step 3 gives 163 nodes, from x -3 to 483.
    Grid g{static_cast<int>(width / step) + 3, static_cast<int>(tall / step) + 3, step, {}};
    g.v.resize(static_cast<std::size_t>(g.nx * g.ny));
    auto pos = [&](int i, int j) { return Vec{(i - 1) * step, (j - 1) * step}; };
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            const bool border = i == 0 || j == 0 || i == g.nx - 1 || j == g.ny - 1;
            g.v[static_cast<std::size_t>(j * g.nx + i)] = border ? level - 1 : height(pos(i, j)) - level;
        }
    // Where the line crosses each edge, and the two edges each cell's pieces join.
    std::unordered_map<long, Vec> crossing;
    auto cross = [&](long id, int i0, int j0, int i1, int j1) {
        // Callers pass only edges whose ends lie on opposite sides of the level, so a - b is not
        // zero and t stays within 0 to 1: .2 and -.1 give 2/3.
        const double a = g.at(i0, j0), b = g.at(i1, j1), t = a / (a - b);
        const Vec p = pos(i0, j0), q = pos(i1, j1);
        crossing[id] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        return id;
    };
    std::unordered_map<long, std::vector<long>> joined;
    auto join = [&](long a, long b) {
        joined[a].push_back(b);
        joined[b].push_back(a);
    };
    for (int j = 0; j + 1 < g.ny; ++j)
        for (int i = 0; i + 1 < g.nx; ++i) {
            const bool tl = g.at(i, j) > 0, tr = g.at(i + 1, j) > 0, br = g.at(i + 1, j + 1) > 0,
                       bl = g.at(i, j + 1) > 0;
            // The corners weigh 1, 2, 4 and 8, clockwise from the top left. 0 is all water and 15
            // all land, with nothing to trace.
            const int kind = tl | tr << 1 | br << 2 | bl << 3;
            if (kind == 0 || kind == 15)
                continue;
            std::array<long, 4> e{-1, -1, -1, -1}; // top, right, bottom, left
            if (tl != tr)
                e[0] = cross(g.horizontal(i, j), i, j, i + 1, j);
            if (tr != br)
                e[1] = cross(g.vertical(i + 1, j), i + 1, j, i + 1, j + 1);
            if (bl != br)
                e[2] = cross(g.horizontal(i, j + 1), i, j + 1, i + 1, j + 1);
            if (tl != bl)
                e[3] = cross(g.vertical(i, j), i, j, i, j + 1);
            if (kind == 5 || kind == 10) {
                // A saddle: the middle decides which corners the land joins.
                const bool middle = g.at(i, j) + g.at(i + 1, j) + g.at(i + 1, j + 1) + g.at(i, j + 1) > 0;
                // With land in the middle, kind 5 cuts off its two water corners, top right and
                // bottom left.
                if ((kind == 5) == middle) {
                    join(e[0], e[1]);
                    join(e[2], e[3]);
                } else {
                    join(e[0], e[3]);
                    join(e[1], e[2]);
                }
                continue;
            }
            // Outside the saddles exactly two sides are crossed.
            std::vector<long> ends;
            for (long id : e)
                if (id >= 0)
                    ends.push_back(id);
            join(ends[0], ends[1]);
        }
    std::vector<Outline> lines;
    std::unordered_map<long, bool> used;
    for (const auto& [start, next] : joined) {
        if (used[start])
            continue;
        Outline line;
        long previous = -1, here = start;
        while (!used[here]) {
            used[here] = true;
            line.knots.push_back({crossing[here].x, crossing[here].y});
            // Every id reached is already a key, so this lookup inserts nothing into the map being
            // looped over.
            const auto& n = joined[here];
            const long ahead = n[0] != previous ? n[0] : n.size() > 1 ? n[1] : n[0];
            previous = here;
            here = ahead;
        }
        // Every other crossing is enough for a smooth coast.
        if (line.knots.size() > 8) {
            // Nine knots become five; loops of eight or fewer keep theirs, so small islets hold
            // their shape.
            Outline thinned;
            for (std::size_t k = 0; k < line.knots.size(); k += 2)
                thinned.knots.push_back(line.knots[k]);
            line = std::move(thinned);
        }
        if (line.knots.size() >= 3)
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace isles::art
