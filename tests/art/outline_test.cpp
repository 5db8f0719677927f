/*
 * Checks how written outlines are parsed into knots, sampled into curves and mirrored into whole
 * shapes. A knot is written as x,y, with ! after it for a corner, and a bar starts a new stroke.
 * Curves are judged by their sampled points, which must include the knots themselves.
 */
#include "kit/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace isles::art {
namespace {

bool passesThrough(const std::vector<Vec>& samples, Knot k) {
    return std::any_of(samples.begin(), samples.end(),
                       [&](Vec p) { return std::abs(p.x - k.x) < 1e-9 && std::abs(p.y - k.y) < 1e-9; });
}

TEST(Outline, ReadsKnotsAndCorners) {
    Outline o("0,-32 16.5,-30! -2,5");
    ASSERT_EQ(o.knots.size(), 3u);
    EXPECT_DOUBLE_EQ(o.knots[1].x, 16.5);
    EXPECT_DOUBLE_EQ(o.knots[1].y, -30);
    EXPECT_FALSE(o.knots[0].corner);
    EXPECT_TRUE(o.knots[1].corner);
}

TEST(Outline, RejectsMalformedKnots) {
    for (const char* bad : {"1,2 3", "1,x", "1;2"})
        EXPECT_THROW(Outline{bad}, std::invalid_argument) << bad;
}

TEST(Outline, StrokesSplitAtBars) {
    Strokes s("0,0 1,1|2,2 3,3 4,4");
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[1].knots.size(), 3u);
}

TEST(Outline, SplinePassesThroughEveryKnot) {
    Outline o("0,0 10,4! 20,-3 24,12");
    for (bool closed : {false, true}) {
        auto samples = sampleSpline(o, closed);
        for (Knot k : o.knots)
            EXPECT_TRUE(passesThrough(samples, k)) << k.x << "," << k.y << (closed ? " closed" : " open");
    }
}

TEST(Outline, CornersAreSharpAndOtherKnotsSmooth) {
    auto turnAt = [](const char* written) {
        auto p = sampleSpline(Outline(written), false);
        // Needs the knot at (10,0) among the samples exactly, with a sample on either side of it,
        // since both neighbours are read below.
        auto it = std::find_if(p.begin(), p.end(), [](Vec v) { return v.x == 10 && v.y == 0; });
        Vec in{it->x - (it - 1)->x, it->y - (it - 1)->y}, out{(it + 1)->x - it->x, (it + 1)->y - it->y};
        // The angle between the two steps, from their cross and dot products: 0 when the curve
        // runs straight on, about 1.57 for a square turn.
        return std::abs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
    };
    EXPECT_GT(turnAt("0,0 10,0! 10,10"), 1.0);
    EXPECT_LT(turnAt("0,0 10,0 10,10"), .5);
}

TEST(Outline, MirroredAddsTheOtherHalfWithoutDoublingTheCentre) {
    Outline whole = mirrored(Outline("0,-10 5,-8! 4,0 0,3"));
    // The first and last knots lie on the centre line and are not copied. The two between return
    // in reverse order with x negated, so 4 + 2 = 6, ending in -4 and -5.
    ASSERT_EQ(whole.knots.size(), 6u);
    EXPECT_DOUBLE_EQ(whole.knots[4].x, -4);
    EXPECT_DOUBLE_EQ(whole.knots[5].x, -5);
    EXPECT_TRUE(whole.knots[5].corner);
}

} // namespace
} // namespace isles::art
