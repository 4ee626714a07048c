#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/core/curve.h"

namespace wf {

// clang-format off
WF_ENUM(EasingType,
        EaseLinear,
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint);
// clang-format on

/// A hand-drawn easing, stored as a resource.
struct CustomEase {
    wf::Curve Curve;

    void Describe(Fields& f) { f("Curve", Curve); }
};

/// Easing for motion that is stepped by hand. Unlike a tween's, nothing here is clamped, and the exponential easings
/// miss 0 and 1 by a thousandth.
namespace EasingHelper {

/// Called with a progress alone, or with elapsed time, start value, change and duration.
struct Equation {
    wf::Ease Shape;

    float operator()(float time, float start = 0, float change = 1, float duration = 1) const {
        return start + change * EaseUnclamped(Shape, time / duration);
    }
};

inline constexpr Equation EaseLinear{wf::Ease::Linear};
inline constexpr Equation EaseInQuad{wf::Ease::InQuad};
inline constexpr Equation EaseOutQuad{wf::Ease::OutQuad};
inline constexpr Equation EaseInOutQuad{wf::Ease::InOutQuad};
inline constexpr Equation EaseInSine{wf::Ease::InSine};
inline constexpr Equation EaseOutSine{wf::Ease::OutSine};
inline constexpr Equation EaseInOutSine{wf::Ease::InOutSine};
inline constexpr Equation EaseInExpo{wf::Ease::InExpo};
inline constexpr Equation EaseOutExpo{wf::Ease::OutExpo};
inline constexpr Equation EaseInOutExpo{wf::Ease::InOutExpo};
inline constexpr Equation EaseInCirc{wf::Ease::InCirc};
inline constexpr Equation EaseOutCirc{wf::Ease::OutCirc};
inline constexpr Equation EaseInOutCirc{wf::Ease::InOutCirc};
inline constexpr Equation EaseInCubic{wf::Ease::InCubic};
inline constexpr Equation EaseOutCubic{wf::Ease::OutCubic};
inline constexpr Equation EaseInOutCubic{wf::Ease::InOutCubic};
inline constexpr Equation EaseInQuart{wf::Ease::InQuart};
inline constexpr Equation EaseOutQuart{wf::Ease::OutQuart};
inline constexpr Equation EaseInOutQuart{wf::Ease::InOutQuart};
inline constexpr Equation EaseInQuint{wf::Ease::InQuint};
inline constexpr Equation EaseOutQuint{wf::Ease::OutQuint};
inline constexpr Equation EaseInOutQuint{wf::Ease::InOutQuint};

float Ease(EasingType type, float time, float start = 0, float change = 1, float duration = 1);

float EaseCustom(const CustomEase& customEase, float progress);
/// By its name in "ScriptableObjects/CustomEasings/". A missing curve is logged and leaves the progress as it is.
float EaseCustom(const std::string& name, float progress);

}  // namespace EasingHelper
}  // namespace wf
