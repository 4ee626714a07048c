#pragma once

#include <array>

#include "engine/core/math.h"

namespace wf {

/// The six planes round what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box is wholly outside one plane, so a box just off a corner may still count.
    bool Intersects(const Bounds& bounds) const;

private:
    /// A point p is inside a plane when dot(xyz, p) + w is not negative.
    std::array<Vec4, 6> planes;
};

}  // namespace wf
