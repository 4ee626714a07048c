/*
 * Measures a target's distance to the marked spot and keeps the verdict, true only strictly below
 * the limit, until the next test.
 */
#include "phone/photohunts/photo_hunt_location.h"

namespace wf {

WF_COMPONENT(PhotoHuntLocation);

void PhotoHuntLocation::Describe(Fields& f) {
    Component::Describe(f);
    f("id", id);
    f("maxDistance", maxDistance);
}

Vec3 PhotoHuntLocation::Position() const {
    return Object().Position();
}

bool PhotoHuntLocation::InRangeOf(const SceneObject& target) {
    inRange = glm::distance(target.Position(), Position()) < maxDistance;
    return inRange;
}

}  // namespace wf
