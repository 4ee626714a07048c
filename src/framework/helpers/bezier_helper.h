#pragma once

#include "engine/core/math.h"

/// Quadratic and cubic Bezier curves. `t` is clamped to 0..1, except for the quadratic derivative.
namespace wf::BezierHelper {

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2.f * LerpUnclamped(p1 - p0, p2 - p1, t);
}

inline Vec3 GetPoint(Vec3 start, Vec3 anchorStart, Vec3 anchorEnd, Vec3 end, float t) {
    return Lerp(GetPoint(start, anchorStart, anchorEnd, t), GetPoint(anchorStart, anchorEnd, end, t), t);
}

inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 3.f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace wf::BezierHelper
