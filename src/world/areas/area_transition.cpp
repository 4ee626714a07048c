/*
 * Picks the path that the camera takes between two areas and describes the fields that content can
 * set.
 */
#include "world/areas/area_transition.h"

#include "world/areas/area.h"
#include "world/camera/curve_path.h"

namespace wf {

WF_COMPONENT(AreaTransition);

Ptr<CurvePath> AreaTransition::GetCurvePath() const {
    return oneShotCurvePath ? Ptr(oneShotCurvePath.Get()) : GetComponent<CurvePath>();
}

void AreaTransition::SetOneShotCurvePath(CurvePath* path) {
    // Stays in force until the next call; passing null brings back the path on the object itself.
    oneShotCurvePath = path;
}

void AreaTransition::Describe(Fields& f) {
    f("startArea", startArea);
    f("progressInStartArea", progressInStartArea);
    f("endArea", endArea);
    f("progressInEndArea", progressInEndArea);
    f("isCinematic", isCinematic);
    f("oneShotCurvePath", oneShotCurvePath);
}

}  // namespace wf
