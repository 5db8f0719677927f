#pragma once

#include "colour.h"
#include "outline.h"

#include <cairo.h>

#include <vector>

namespace isles::art {

struct Stop {
    double at = 0;
    Colour colour;
};

// The repeating textile motifs printed on cloth, lacquer and paper.
enum class Textile {
    waves,    // overlapping fans of concentric arcs
    rings,    // interlocking circles
    hexagons, // tortoise-shell cells
    scales,   // rows of triangles
    crosses,  // small scattered crosses
    mail,     // fine chain rings
    hemp,     // six-pointed hemp-leaf stars
};

struct Bounds {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What a fill is made of: a colour, a gradient or a textile. Gradients given without coordinates
// stretch over the box of the shape they fill, so one paint serves shapes of any size.
class Paint {
public:
    Paint(Colour colour) : kind(Kind::solid), solidColour(colour) {}

    // Graded from the top of the filled shape to its bottom.
    static Paint down(std::vector<Stop> stops);
    // Graded from the left of the filled shape to its right.
    static Paint across(std::vector<Stop> stops);
    // Graded from the centre of the filled shape out to its edges.
    static Paint radial(std::vector<Stop> stops);
    static Paint linear(Vec from, Vec to, std::vector<Stop> stops);
    static Paint radialAt(Vec centre, double radius, std::vector<Stop> stops);
    // A motif in the ink colour over the ground (transparent lets the fill beneath show).
    static Paint textile(Textile motif, Colour ink, double scale = 1, Colour ground = transparent);

    // Makes this the source of the next fill, which covers the given bounds in user space.
    void apply(cairo_t* cr, Bounds bounds) const;

private:
    enum class Kind { solid, down, across, radial, linear, radialAt, textile };
    explicit Paint(Kind k) : kind(k) {}

    Kind kind;
    Colour solidColour;
    std::vector<Stop> stops;
    Vec from, to;
    double radius = 0;
    Textile motif = Textile::waves;
    Colour ground = transparent;
    double scale = 1;
};

} // namespace isles::art
