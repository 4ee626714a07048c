#include "framework/helpers/motion_effects.h"

#include "engine/core/clock.h"

namespace wf {
namespace {

void Turn(SceneObject& object, Vec3 localAxis, float degreesPerSecond) {
    const Quat turn = AngleAxis(degreesPerSecond * Time::DeltaTime(), localAxis);
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
}

}  // namespace

WF_COMPONENT(RotateMe);

void RotateMe::Describe(Fields& f) {
    f("AxisX", axisX);
    f("rotationSpeedX", rotationSpeed.x);
    f("AxisY", axisY);
    f("rotationSpeedY", rotationSpeed.y);
    f("AxisZ", axisZ);
    f("rotationSpeedZ", rotationSpeed.z);
}

void RotateMe::Update() {
    if (axisX) Turn(Object(), kRight, rotationSpeed.x);
    if (axisY) Turn(Object(), kUp, rotationSpeed.y);
    if (axisZ) Turn(Object(), kForward, rotationSpeed.z);
}

}  // namespace wf
