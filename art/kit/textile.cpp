/*
 * Draws one tile of each textile motif with cairo, in small units of its own. tileSize gives the
 * period at which a motif repeats and drawTile strokes or fills its marks, so the two must agree:
 * changing the geometry of one means changing the other. Marks that cross a tile's edge are drawn
 * again a period away, which lets neighbouring tiles join without a seam.
 */
#include "textile.h"

#include <cmath>

namespace isles::art {
namespace {

void source(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void waves(cairo_t* cr, Colour ink, Colour ground) {
    // Later rows overlap earlier ones, so the fans read as a sea of scales.
    struct Row {
        double y;
        std::initializer_list<double> xs;
    };
    // The tile is only 6 high, but circles of radius 6 centred at 9 and 12 still reach up to 3 and
    // 6. Rows 6 and 9 repeat rows 0 and 3 one period down, so the overlap is right at the lower
    // edge as well.
    for (const Row& row : {Row{0, {0, 12}}, Row{3, {6}}, Row{6, {0, 12}}, Row{9, {6}}, Row{12, {0, 12}}})
        for (double x : row.xs)
            for (double r : {6.0, 4.2, 2.4}) {
                cairo_new_path(cr);
                cairo_arc(cr, x, row.y, r, 0, 2 * M_PI);
                source(cr, ground);
                // Each disc is filled with the ground to hide what lies under it, so the radii
                // must run from large to small. The path is kept for the stroke that follows.
                cairo_fill_preserve(cr);
                source(cr, ink);
                cairo_stroke(cr);
            }
}

void rings(cairo_t* cr, Colour ink) {
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 5}}) {
        // Without a new sub-path, cairo would join each circle to the one before with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    }
    source(cr, ink);
    cairo_stroke(cr);
}

void hexagons(cairo_t* cr, Colour ink) {
    cairo_move_to(cr, 0, 2.6);
    cairo_line_to(cr, 4.5, 0);
    cairo_line_to(cr, 9, 2.6);
    cairo_line_to(cr, 9, 7.8);
    cairo_line_to(cr, 4.5, 10.4);
    cairo_line_to(cr, 0, 7.8);
    cairo_close_path(cr);
    // The stem runs from the foot of this cell to 15.6, where the next tile's cell has its top
    // point. The stems and slanted sides enclose the cells of the row between.
    cairo_move_to(cr, 4.5, 10.4);
    cairo_line_to(cr, 4.5, 15.6);
    source(cr, ink);
    cairo_stroke(cr);
    // Three dots in the middle of each cell. The centres at x = 0 and x = 9 are the same
    // in-between cell, cut in two by the tile's edge.
    for (auto [x, y] : {std::pair{4.5, 5.2}, {0.0, 13.0}, {9.0, 13.0}})
        for (auto [a, e] : {std::pair{0.0, -1.2}, {1.1, .7}, {-1.1, .7}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + a, y + e, .8, 0, 2 * M_PI);
        }
    cairo_fill(cr);
}

void scales(cairo_t* cr, Colour ink) {
    cairo_move_to(cr, 0, 7);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 8, 7);
    cairo_close_path(cr);
    source(cr, ink);
    cairo_fill(cr);
}

void crosses(cairo_t* cr, Colour ink) {
    // Arms of 1.5 keep both crosses between .5 and 7.5 in a tile of 8, so nothing has to be
    // repeated at the edges.
    for (auto [x, y] : {std::pair{2.0, 2.0}, {6.0, 6.0}}) {
        cairo_move_to(cr, x - 1.5, y);
        cairo_line_to(cr, x + 1.5, y);
        cairo_move_to(cr, x, y - 1.5);
        cairo_line_to(cr, x, y + 1.5);
    }
    source(cr, ink);
    cairo_stroke(cr);
}

void mail(cairo_t* cr, Colour ink) {
    // With half the line width added, the ring reaches 1.175 from its centre in a cell of 2.4, so
    // neighbouring rings almost touch.
    cairo_arc(cr, 1.2, 1.2, .9, 0, 2 * M_PI);
    source(cr, ink);
    cairo_stroke(cr);
}

void hemp(cairo_t* cr, Colour ink) {
    // Six spokes from each star centre to the corners of its hexagon, on a 12 x 20.78 lattice.
    const double w = 12, h = w * std::sqrt(3.0);
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}, {w / 2, h / 2}})
        for (int k = 0; k < 6; ++k) {
            // Corners lie at 30, 90, 150 degrees and so on, h / 3 = 6.93 from the centre. The
            // first is at (6, 3.46), half a tile across, so neighbouring hexagons share their
            // sides.
            double a = k * M_PI / 3 + M_PI / 6;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * h / 3, cy + std::sin(a) * h / 3);
            cairo_move_to(cr, cx + std::cos(a) * h / 3, cy + std::sin(a) * h / 3);
            double b = a + M_PI / 3;
            cairo_line_to(cr, cx + std::cos(b) * h / 3, cy + std::sin(b) * h / 3);
        }
    source(cr, ink);
    cairo_stroke(cr);
}

} // namespace

TileSize tileSize(Textile motif) {
    switch (motif) {
    case Textile::waves:
        return {12, 6};
    case Textile::rings:
        return {10, 10};
    case Textile::hexagons:
        return {9, 15.6};
    case Textile::scales:
        return {8, 7};
    case Textile::crosses:
        return {8, 8};
    case Textile::mail:
        return {2.4, 2.4};
    case Textile::hemp:
        return {12, 12 * std::sqrt(3.0)};
    }
    // Reached only by a value outside the enumeration; the size stays above zero.
    return {1, 1};
}

void drawTile(cairo_t* cr, Textile motif, Colour ink, Colour ground) {
    // In tile units, so lines thicken with the motif when it is scaled. Set before the switch
    // because each stroke takes the width in force when it is made.
    cairo_set_line_width(cr, .55);
    switch (motif) {
    case Textile::waves:
        // Waves alone need the ground colour, since their fans hide one another; the other motifs
        // leave gaps and draw only in ink.
        waves(cr, ink, ground);
        break;
    case Textile::rings:
        rings(cr, ink);
        break;
    case Textile::hexagons:
        hexagons(cr, ink);
        break;
    case Textile::scales:
        scales(cr, ink);
        break;
    case Textile::crosses:
        crosses(cr, ink);
        break;
    case Textile::mail:
        mail(cr, ink);
        break;
    case Textile::hemp:
        hemp(cr, ink);
        break;
    }
}

} // namespace isles::art
