#pragma once

#include "world/camera/camera_commands.h"

namespace wf {

class IMovementInput;
class MovementInputEndEvent;
class MovementInputStartEvent;
class MovementInputUpdateEvent;
class SwitchAreaLeftInputEvent;
class SwitchAreaRightInputEvent;

/// Walks a step along the street, -1 to the left and 1 to the right, as a short drag would; at that end of the path it
/// asks for the area beyond, as a drag that pushes on would. A second request while it walks is dropped.
class WalkAStepCommand : public Command {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};
    Inject<Ref<IMovementInput>> movementInputRef{this, "movementInputRef"};
    Inject<MovementInputStartEvent> movementInputStartEvent{this, "movementInputStartEvent"};
    Inject<MovementInputUpdateEvent> movementInputUpdateEvent{this, "movementInputUpdateEvent"};
    Inject<MovementInputEndEvent> movementInputEndEvent{this, "movementInputEndEvent"};
    Inject<SwitchAreaLeftInputEvent> switchAreaLeftInputEvent{this, "switchAreaLeftInputEvent"};
    Inject<SwitchAreaRightInputEvent> switchAreaRightInputEvent{this, "switchAreaRightInputEvent"};
    InjectParameter<int> way{this, "way"};

    void ExecuteOverTime() override;
    Routine Walk(float way);

    bool isWalking = false;
};

/// Stops a glide, as a finger lands.
class InitializeCameraStrafeCommand : public Command {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};

    void Execute() override;
};

/// Strafes by the drag; at an end of the path the drag pushes the camera too.
class MoveCameraBasedOnSwitchInputCommand : public CameraCommand<> {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};
    InjectParameter<Vec2> switchFactor{this, "switchFactor"};

    void Execute() override;
};

/// Ends strafing at once, or with a glide.
class ResetCameraStrafeCommand : public CommandWith<bool> {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};

    void Execute(bool instant) override;
};

class ResetCameraPushCommand : public CameraCommand<> {
    void Execute() override;
};

}  // namespace wf
