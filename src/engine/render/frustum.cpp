/*
 * Finds whether a box may be in view by testing one corner of it against each of the six clip
 * planes.
 */
#include "engine/render/frustum.h"

namespace wf {

Frustum::Frustum(const Mat4& viewProjection) {
    // glm indexes by column, hence the transpose; inside means -w <= x <= w, so x + w >= 0 gives
    // rows[3] + rows[0].
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        // Takes the box's corner farthest along the plane's normal; if even that is outside, the
        // whole box is.
        const float deepest = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x) +
                              plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y) +
                              plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z);
        if (deepest + plane.w < 0) return false;
    }
    return true;
}

}  // namespace wf
