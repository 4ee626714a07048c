#pragma once

#include <span>

#include "engine/core/math.h"

namespace wf {

class SceneObject;

namespace MeshHelper {

struct OuterPositions {
    Vec3 TopLeft, TopRight, BottomRight, BottomLeft;
};

/// The world corners of the smallest rectangle in the object's XY plane that holds its origin and the world `vertices`.
OuterPositions GetOuterPositions(const SceneObject& object, std::span<const Vec3> vertices);

}  // namespace MeshHelper
}  // namespace wf
