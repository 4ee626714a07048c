/*
 * Measures the vertices in the object's local space and turns the flat box's corners back into
 * world space, so the rectangle follows the object's rotation.
 */
#include "framework/helpers/mesh_helper.h"

#include "engine/scene/scene_object.h"

namespace wf::MeshHelper {

OuterPositions GetOuterPositions(const SceneObject& object, std::span<const Vec3> vertices) {
    // Starting at 0 keeps the origin inside: local x from 2 to 5 gives 0 to 5.
    Bounds box{Vec3(0), Vec3(0)};
    for (const Vec3& vertex : vertices) box.Encapsulate(object.InverseTransformPoint(vertex));
    return {.TopLeft = object.TransformPoint({box.min.x, box.max.y, 0}),
            .TopRight = object.TransformPoint({box.max.x, box.max.y, 0}),
            .BottomRight = object.TransformPoint({box.max.x, box.min.y, 0}),
            .BottomLeft = object.TransformPoint({box.min.x, box.min.y, 0})};
}

}  // namespace wf::MeshHelper
