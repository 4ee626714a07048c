/*
 * Moves and turns objects a little each frame, scaled by the frame's duration so that speed does
 * not depend on frame rate. Both turning components go through one helper that adds to the current
 * local rotation. The moving one instead works out its position afresh from a stored start and a
 * fraction.
 */
#include "framework/helpers/motion_effects.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace wf {
namespace {

void Turn(SceneObject& object, Vec3 localAxis, float degreesPerSecond) {
    const Quat turn = AngleAxis(degreesPerSecond * Time::DeltaTime(), localAxis);
    // Multiplying on the right applies the turn in the object's own space. Normalizing keeps
    // rounding errors from building up over many frames.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
}

}  // namespace

WF_COMPONENT(RotateMe);
WF_COMPONENT(RotateAroundPoint);
WF_COMPONENT(MoveObjectMe);

void RotateMe::Describe(Fields& f) {
    f("AxisX", axisX);
    f("rotationSpeedX", rotationSpeed.x);
    f("AxisY", axisY);
    f("rotationSpeedY", rotationSpeed.y);
    f("AxisZ", axisZ);
    f("rotationSpeedZ", rotationSpeed.z);
}

void RotateMe::Update() {
    // Each turn starts from the rotation the one before has left, so the order X, Y, Z affects the
    // result.
    if (axisX) Turn(Object(), kRight, rotationSpeed.x);
    if (axisY) Turn(Object(), kUp, rotationSpeed.y);
    if (axisZ) Turn(Object(), kForward, rotationSpeed.z);
}

void RotateAroundPoint::Describe(Fields& f) {
    f("rotateSpeed", rotateSpeed);
    f("accelSpeed", accelSpeed);
    f("minMaxDirChangeTime", minMaxDirChangeTime);
}

void RotateAroundPoint::Update() {
    timer += Time::DeltaTime();
    // `changeDirTime` starts at 0, so the first frame with time passing already draws an interval
    // and flips `dir` to -1.
    if (timer > changeDirTime) {
        changeDirTime = Random::Range(minMaxDirChangeTime.x, minMaxDirChangeTime.y);
        timer = 0;
        dir = -dir;
    }
    // The speed passes through 0 rather than jumping: with the defaults, going from 5 to -5 at 1 a
    // second takes 10 seconds.
    velocity = MoveTowards(velocity, dir * rotateSpeed, accelSpeed * Time::DeltaTime());
    Turn(Object(), Object().Up(), velocity);
}

void MoveObjectMe::Describe(Fields& f) {
    f("EndLoc", endLoc);
    f("Seconds", seconds);
}

void MoveObjectMe::Start() {
    startLoc = Object().Position();
    if (!endLoc) Log::Error("{} has no EndLoc to move to.", Object().HierarchyPath());
}

void MoveObjectMe::Update() {
    if (!endLoc) return;
    // With 10 seconds, a frame of 0.02 s adds 0.002. A duration of 0 or less arrives at once and
    // avoids the division.
    value = seconds > 0 ? std::min(value + Time::DeltaTime() / seconds, 1.f) : 1;
    Object().SetPosition(Lerp(startLoc, endLoc->Position(), value));
}

}  // namespace wf
