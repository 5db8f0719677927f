#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace isles::art {

struct Vec {
    double x = 0, y = 0;
};

// A point an outline passes through; at a corner the curve turns sharply instead of flowing on.
struct Knot {
    double x = 0, y = 0;
    bool corner = false;
};

// Knots written as "x,y x,y! ..." where '!' marks a corner, or given one by one.
class Outline {
public:
    Outline() = default;
    Outline(const char* written) : Outline(std::string_view(written)) {}
    Outline(std::string_view written);
    Outline(std::initializer_list<Knot> given) : knots(given) {}
    Outline(std::vector<Knot> given) : knots(std::move(given)) {}

    std::vector<Knot> knots;
};

// One or more open strokes, written as outlines separated by '|'.
class Strokes {
public:
    Strokes(const char* written) : Strokes(std::string_view(written)) {}
    Strokes(std::string_view written);
    Strokes(Outline one) : lines{std::move(one)} {}
    Strokes(std::vector<Outline> many) : lines(std::move(many)) {}

    std::vector<Outline> lines;
};

// The outline followed by its mirror image in x = 0, for shapes drawn from the centre line rightwards.
Outline mirrored(const Outline& half);
Outline oval(double x, double y, double rx, double ry, int knots = 8);
inline Outline circle(double x, double y, double r, int knots = 8) {
    return oval(x, y, r, r, knots);
}
// A rectangle with sharp corners, given by its top-left corner and size.
Outline box(double x, double y, double width, double height);
// A polygon of sharp corners.
Outline polygon(std::initializer_list<Vec> corners);

// Samples a smooth curve through the knots: tangents follow the neighbours, corners have none.
std::vector<Vec> sampleSpline(const Outline& outline, bool closed);

// The unit normal at each sample, turned to the right of the direction of travel.
std::vector<Vec> normalsOf(const std::vector<Vec>& points, bool closed);

double signedArea(const std::vector<Vec>& points);

} // namespace isles::art
