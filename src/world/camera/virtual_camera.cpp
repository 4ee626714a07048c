/*
 * Gives cinematic cameras their hand-held sway, copies a camera's pose to another object, and
 * stages thunderclaps. A clap raises the sway of one camera, which the camera applies in its own
 * update, and shows a random bolt; two separate countdowns then calm the camera and hide the
 * bolts. The pose is copied in the late update, so it includes the sway of that frame.
 */
#include "world/camera/virtual_camera.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/helpers/list_helper.h"

namespace wf {
namespace {

constexpr std::string_view kShakeOperations[] = {"OnShakeCamera1", "OnShakeCamera2", "OnShakeCamera3",
                                                 "OnShakeCamera4"};
constexpr float kShortestFlash = 0.3f;
constexpr float kLongestFlash = 0.6f;

/// In -1..1 on each axis. The rates share no period, so the wobble never visibly repeats.
Vec3 Wobble(float phase) {
    // The weights 2 and 1 add up to 3, so dividing by 3 keeps the sum within -1..1. At phase 0
    // every axis is 0.
    return (glm::sin(phase * Vec3(1, 0.83f, 0.57f)) * 2.f + glm::sin(phase * Vec3(2.31f, 1.93f, 1.41f))) / 3.f;
}

}  // namespace

WF_COMPONENT(VirtualCamera);
WF_COMPONENT(FollowVirtualCam);
WF_COMPONENT(CamShake);

void VirtualCamera::Describe(Fields& f) {
    f("amplitudeGain", amplitudeGain);
    f("frequency", frequency);
}

void VirtualCamera::Update() {
    // Adding up the phase, rather than multiplying the time by the frequency, keeps the sway from
    // jumping when the frequency changes. At frequency 4 the main x wave swings 4 times a second,
    // the y wave 3.32 times.
    phase += Time::DeltaTime() * frequency * 2 * kPi;
    // Starts from the rest rotation each time, so the noise does not pile up, and a gain of 0
    // restores the rest pose.
    Object().SetLocalRotation(restRotation * FromEuler(Wobble(phase) * amplitudeGain));
}

void FollowVirtualCam::Describe(Fields& f) {
    f("MyVirtualCam", myVirtualCam);
    f("Me", me);
}

void FollowVirtualCam::LateUpdate() {
    if (!me || !myVirtualCam) return;
    me->SetPosition(myVirtualCam->Position());
    me->SetRotation(myVirtualCam->Rotation());
}

void CamShake::Describe(Fields& f) {
    f("virtualCamera1", virtualCameras[0]);
    f("virtualCamera2", virtualCameras[1]);
    f("virtualCamera3", virtualCameras[2]);
    f("virtualCamera4", virtualCameras[3]);
    f("intensity", intensity);
    f("duration", duration);
    f("LightningBolts", lightningBolts);
    f("boltVisualDuration", boltVisualDuration);
}

bool CamShake::InvokeOperation(std::string_view operation) {
    if (operation == "ActivateBolt") {
        ActivateBolt();
        return true;
    }
    // The position in the table gives the number: "OnShakeCamera3" is at index 2 and shakes camera
    // 3. An unknown operation is answered with false.
    const auto* found = std::ranges::find(kShakeOperations, operation);
    if (found == std::end(kShakeOperations)) return false;
    OnShakeCamera(static_cast<int>(found - kShakeOperations) + 1);
    return true;
}

void CamShake::OnShakeCamera(int number) {
    // `at` throws for a number outside 1 to 4.
    const Handle<VirtualCamera>& camera = virtualCameras.at(number - 1);
    if (!camera) return Log::Error("{} has no virtualCamera{} to shake.", Object().HierarchyPath(), number);
    currentCamera = camera;
    currentCamera->SetAmplitudeGain(intensity);
    shakeTimer = duration;
    ActivateBolt();
}

// Leaves the countdown alone, so a bolt shown during another's flash gets only the time that is
// left.
void CamShake::ActivateBolt() {
    const Handle<SceneObject> bolt = ListHelper::GetRandom(lightningBolts);
    if (!bolt) return Log::Error("{} has no lightning bolt to show.", Object().HierarchyPath());
    showBolt = true;
    bolt->SetActive(true);
}

void CamShake::Update() {
    if (shakeTimer > 0 && currentCamera) {
        // Stops at exactly 0, so the last step sets a gain of 0 and leaves the camera still.
        shakeTimer = MoveTowards(shakeTimer, 0, Time::DeltaTime());
        currentCamera->SetAmplitudeGain(shakeTimer);
    }
    if (!showBolt) return;
    boltVisualDuration -= Time::DeltaTime();
    if (boltVisualDuration < 0) HideBolts();
}

void CamShake::HideBolts() {
    showBolt = false;
    // Draws the length of the next flash; the first one uses the described value.
    boltVisualDuration = Random::Range(kShortestFlash, kLongestFlash);
    // Several bolts may be lit by now, so all are switched off.
    for (const auto& bolt : lightningBolts) {
        if (bolt) bolt->SetActive(false);
    }
}

}  // namespace wf
