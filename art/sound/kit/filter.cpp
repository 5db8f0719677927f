/*
 * Computes second-order filter coefficients and runs sounds through them. The factories turn a
 * frequency and a width into coefficients, process applies them one sample at a time, and filtered
 * drives both along a curve. A filter remembers its past samples, so each channel or separate
 * sound needs its own.
 */
#include "kit/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace isles::sound {
namespace {

struct Angle {
    double cos, alpha;
};

Angle angleOf(double hz, double q) {
    // The clamp keeps the frequency above zero and below half the sample rate, where the sine
    // stays positive; q must not be zero.
    const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

} // namespace

// Dividing by a0 here spares process a division for each sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highShelf(double hz, double gainDb) {
    // The divisor is 40 because the shelf's full gain is the square of this: 4 dB gives about
    // 1.26, and its square 1.58 is 4 dB in amplitude.
    const double a = std::pow(10, gainDb / 40);
    const auto [c, alpha] = angleOf(hz, std::numbers::sqrt2 / 2);
    const double root = 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - root),
            (a + 1) - (a - 1) * c + root,       2 * ((a - 1) - (a + 1) * c),      (a + 1) - (a - 1) * c - root};
}

float Biquad::process(float in) {
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move before the newer ones overwrite them.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return static_cast<float>(out);
}

// The past samples stay untouched, because clearing them in the middle of a sweep would click.
void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

Wave filtered(const Wave& sound, Pass pass, const Curve& hz, double q) {
    auto make = [&](std::size_t frame) {
        const double at = hz.at(timeOf(frame));
        switch (pass) {
        case Pass::low:
            return Biquad::lowPass(at, q);
        case Pass::high:
            return Biquad::highPass(at, q);
        case Pass::band:
            return Biquad::bandPass(at, q);
        }
        return Biquad::lowPass(at, q);
    };
    // Coefficients follow the curve only every 16 samples, which saves trigonometry but moves a
    // sweep in small steps.
    constexpr std::size_t retuneEvery = 16;
    Biquad filter = make(0);
    Wave out(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i % retuneEvery == 0 && i > 0)
            filter.retune(make(i));
        out[i] = filter.process(sound[i]);
    }
    return out;
}

} // namespace isles::sound
