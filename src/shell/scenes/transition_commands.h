#pragma once

#include "framework/core/command.h"
#include "world/areas/area_signals.h"

namespace wf {

struct CameraStatus;
class ICameraTrain;
class ITransitionTrigger;
struct BlockStatus;
struct TransitionStatus;

class UpdateTransitionStatusCommand : public Command {
    Inject<TransitionStatus> transitionStatus{this, "transitionStatus"};
    InjectParameter<MoveToAreaRequestEvent::Parameters> request{this, "request"};

    void Execute() override;
};

/// Holds the chain while the camera rides to where the transition leaves the area.
class StrafeAlongPathIfNeededCommand : public Command {
    Inject<TransitionStatus> transitionStateModel{this, "transitionStateModel"};
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};

    void ExecuteOverTime() override;
};

/// Makes the transition's other area current. Ends the chain with an error when it has none.
class SetCurrentAreaCommand : public Command {
    Inject<TransitionStatus> transitionStateModel{this, "transitionStateModel"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<AreaGroupExitedEvent> areaGroupExitedEvent{this, "areaGroupExitedEvent"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};

    void Execute() override;
    void Fail(std::string_view message);
};

/// The chain goes on while the camera travels.
class MoveCameraToAreaCommand : public Command {
    Inject<TransitionStatus> transitionStateModel{this, "transitionStateModel"};
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class DispatchTransitionTriggerCommand : public Command {
    Inject<Refs<ITransitionTrigger>> transitionTriggerRefs{this, "transitionTriggerRefs"};
    Inject<TransitionStatus> transitionStatus{this, "transitionStatus"};

    void Execute() override;
};

class AbortIfNoCinematicTransitionCommand : public Command {
    Inject<TransitionStatus> transitionStateModel{this, "transitionStateModel"};

    void Execute() override;
};

}  // namespace wf
