#pragma once

#include <limits>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace wf {

class Collider;
class SceneObject;

struct RaycastHit {
    Handle<wf::Collider> Collider;
    Handle<SceneObject> Object;
    Vec3 Point;
    /// Of length 1, pointing out of the surface.
    Vec3 Normal;
    float Distance = 0;
};

namespace Physics {

/// The nearest hit among the enabled colliders on those layers, as they are posed now.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All(),
                                  float maxDistance = std::numeric_limits<float>::max());

/// For `Collider`.
void Add(Collider& collider);
void Remove(Collider& collider);

}  // namespace Physics
}  // namespace wf
