#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace wf {
namespace {

template <int Exponent>
float Power(float t) {
    float result = t;
    for (int i = 1; i < Exponent; ++i) result *= t;
    return result;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Dips a tenth below its start.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A ball seen backwards: four arcs, each twice as wide as the one before, the last ending at its peak.
float Bounce(float t) {
    constexpr float kSteps = 11;
    float start = 0;
    float width = 1 / kSteps;
    while (t > start + width && width < 0.5f) {
        start += width;
        width *= 2;
    }
    constexpr float kGravity = kSteps * kSteps / 16;
    return kGravity * (t - start) * (start + width - t);
}

/// The ease-in form of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                         Expo, Circ,     Elastic,  Back,     Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float EaseUnclamped(Ease ease, float progress) {
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Unset) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = kFamilies[index / FormCount];
    switch (index % FormCount) {
        case In: return easeIn(progress);
        case Out: return 1 - easeIn(1 - progress);
        default: return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
    }
}

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    return progress >= 1 ? 1 : EaseUnclamped(ease, progress);
}

}  // namespace wf
