#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

/// A viewpoint of a cinematic, with hand-held noise. The noise turns its own object, so a clip moves its parent.
class VirtualCamera : public Component {
public:
    void Describe(Fields& f) override;

    /// Degrees to either side.
    void SetAmplitudeGain(float value) { amplitudeGain = value; }

private:
    void Awake() override { restRotation = Object().LocalRotation(); }
    void Update() override;

    float amplitudeGain = 0;
    /// Swings a second.
    float frequency = 4;
    float phase = 0;
    Quat restRotation;
};

/// Gives one object the world pose of another in every frame, after clips and noise have moved it.
class FollowVirtualCam : public Component {
public:
    void Describe(Fields& f) override;

private:
    void LateUpdate() override;

    Handle<SceneObject> myVirtualCam;
    Handle<SceneObject> me;
};

/// A thunderclap: jolts one of four virtual cameras and flashes a lightning bolt. Clips call it by the operations
/// "OnShakeCamera1" to "OnShakeCamera4" and "ActivateBolt".
class CamShake : public Component {
public:
    void Describe(Fields& f) override;
    bool InvokeOperation(std::string_view operation) override;

    /// `number` is 1 to 4.
    void OnShakeCamera(int number);
    void ActivateBolt();

private:
    void Update() override;
    void HideBolts();

    std::array<Handle<VirtualCamera>, 4> virtualCameras;
    float shakeTimer = 0;
    float intensity = 2;
    float duration = 2;
    Handle<VirtualCamera> currentCamera;
    std::vector<Handle<SceneObject>> lightningBolts;
    bool showBolt = false;
    float boltVisualDuration = 0.3f;
};

}  // namespace wf
