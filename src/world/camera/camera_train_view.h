#pragma once

#include "world/camera/strafer_state.h"
#include "world/camera/train_view.h"

namespace wf {

class CameraFinishFollowPathEvent;
class CameraFinishFromToOnPathEvent;
class CameraReachedStrafeEdgeEvent;
class CameraStrafedEndEvent;
class CameraStrafedEvent;
class CameraUpdateTutorialArrows;
class IStrafer;

/// Carries the camera. It is placed by the current area's strafer, or by a ride between areas. Without a strafer, or
/// once that is unloaded, strafing does nothing, the progress is 0 and both ends count as reached.
class ICameraTrain : public virtual ITrain {
public:
    virtual float StraferProgress() const = 0;
    virtual void SetStraferProgress(float progress) = 0;
    /// The train moves only when the strafer next does.
    virtual void SetStrafer(IStrafer* value) = 0;

    virtual void StartStrafing() = 0;
    virtual void Strafe(float delta) = 0;
    virtual void StopStrafing(bool instant) = 0;
    virtual bool ReachedStart() const = 0;
    virtual bool ReachedEnd() const = 0;

protected:
    ~ICameraTrain() = default;
};

class CameraTrainView : public TrainView, public ICameraTrain {
public:
    void Initialize() override { cameraTrainRef->Set(this); }

    float StraferProgress() const override;
    void SetStraferProgress(float progress) override;
    void SetStrafer(IStrafer* value) override;
    void StartStrafing() override;
    void Strafe(float delta) override;
    void StopStrafing(bool instant) override;
    bool ReachedStart() const override;
    bool ReachedEnd() const override;

private:
    void Update() override;
    void FinishFollowPath() override;
    void FinishFromToOnPath() override;
    void OnStraferStateChanged(StraferState state);
    void OnStraferMoved(Vec3 position, Vec3 direction);

    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};
    Inject<CameraFinishFollowPathEvent> cameraFinishFollowPathEvent{this, "cameraFinishFollowPathEvent"};
    Inject<CameraFinishFromToOnPathEvent> cameraFinishFromToOnPathEvent{this, "cameraFinishFromToOnPathEvent"};
    Inject<CameraReachedStrafeEdgeEvent> cameraReachedStrafeEdgeEvent{this, "cameraReachedStrafeEdgeEvent"};
    Inject<CameraUpdateTutorialArrows> cameraUpdateTutorialArrows{this, "cameraUpdateTutorialArrows"};
    Inject<CameraStrafedEvent> cameraStrafedEvent{this, "cameraStrafedEvent"};
    Inject<CameraStrafedEndEvent> cameraStrafedEndEvent{this, "cameraStrafedEndEvent"};

    Handle<IStrafer> strafer;
    StraferState currentState = StraferState::Idle;
    /// In the previous frame.
    float prefStraferProgress = -1;
    bool updateEndEvent = false;
};

}  // namespace wf
