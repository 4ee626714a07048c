/*
 * Compares the camera's count of pan time with a threshold; a zoom change resets that count, so
 * the condition can turn false again.
 */
#include "world/camera/pan_camera_condition.h"

#include "world/camera/camera_view.h"

namespace wf {

WF_COMPONENT(PanCameraCondition);

void PanCameraCondition::Describe(Fields& f) {
    Condition::Describe(f);
    f("minDuration", minDuration);
}

bool PanCameraCondition::Check() {
    return cameraRef->Get()->PanDuration() > minDuration;
}

}  // namespace wf
