#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace wf {

class Camera;

/// Takes the camera off the rig's pose to frame one object, and back. At rest its local pose is zero.
class CameraLookat : public Component {
public:
    /// Raised on arrival; never for a look-at that was cut short by another or by a reset.
    Event<> LookAtCompletedSignal;

    void Describe(Fields& f) override;

    /// The camera's field of view at this moment is the one that a reset returns to.
    void SetCamera(Camera& camera);

    /// After arriving it keeps turning towards the target.
    void LookAt(Vec3 cameraPosition, SceneObject& lookatTarget, float objectHeight);
    void Reset();

    /// The vertical field of view that the object just fills, at its depth along the camera's present direction.
    float GetFieldOfView(Vec3 cameraPosition, Vec3 objectPosition, float objectHeight) const;

private:
    void Update() override;
    void OnArrived();
    void StopMoving();

    float duration = 1;
    Ease easeIn = Ease::Unset;
    Ease easeOut = Ease::Unset;
    float followLookAtSpeed = 1;
    /// Keeps the camera's height, whatever height is asked for.
    bool ignoreY = true;
    float identityFieldOfView = 0;
    Handle<Camera> myCamera;
    Handle<SceneObject> lookatTransform;
    bool followLookAtTransform = false;
};

}  // namespace wf
