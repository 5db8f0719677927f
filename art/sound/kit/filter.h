#pragma once

#include "kit/curve.h"

namespace isles::sound {

/// A two-pole filter after the well-known audio cookbook formulas.
class Biquad {
public:
    static Biquad lowPass(double hz, double q);
    static Biquad highPass(double hz, double q);
    static Biquad bandPass(double hz, double q);
    static Biquad highShelf(double hz, double gainDb);

    float process(float in);
    /// Changes the response and keeps the state, for sweeps.
    void retune(const Biquad& other);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

enum class Pass { low, high, band };

/// Filters a sound whose cut-off (or centre) may move over time.
Wave filtered(const Wave& sound, Pass pass, const Curve& hz, double q = 0.707);

} // namespace isles::sound
