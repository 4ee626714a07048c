#pragma once

#include "engine/core/enum.h"

namespace wf {

/// `Unset` lets a setting say "no choice made" and eases as `OutQuad`.
// clang-format off
WF_ENUM(Ease, Unset, Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce);
// clang-format on

/// The bare equation: nothing is clamped, and the exponential and elastic families miss 0 and 1 by a thousandth.
float EaseUnclamped(Ease ease, float progress);

/// Exactly 0 up to the start and exactly 1 from the end on.
float Eased(Ease ease, float progress);

}  // namespace wf
