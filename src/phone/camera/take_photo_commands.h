#pragma once

#include "engine/core/math.h"
#include "framework/core/command.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"

namespace wf {

class ITakePhotoUI;
struct PhoneStatus;

/// Puts the picture as framed now into the post being made, making the post first when there is none, so that the
/// picture is never lost.
class TakePhonePhotoCommand : public Command {
    Inject<Ref<ITakePhotoUI>> takePhotoUIRef{this, "takePhotoUIRef"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

class LookAroundWithPhotoCameraCommand : public Command {
    Inject<Ref<ITakePhotoUI>> takePhotoUIRef{this, "takePhotoUIRef"};
    InjectParameter<Vec2> inputDelta{this, "inputDelta"};

    void Execute() override;
};

class ZoomPhotoCameraCommand : public Command {
    Inject<Ref<ITakePhotoUI>> takePhotoUIRef{this, "takePhotoUIRef"};
    InjectParameter<float> deltaPinch{this, "deltaPinch"};

    void Execute() override;
};

/// Rolls the picture by the fingers' twist, or by the wheel turned with Shift.
class TwistPhotoCameraCommand : public Command {
    Inject<Ref<ITakePhotoUI>> takePhotoUIRef{this, "takePhotoUIRef"};
    InjectParameter<float> degrees{this, "degrees"};

    void Execute() override;
};

/// While off, touches that land on the interface reach the world's gestures too, so that the picture, which is part
/// of the interface, can be dragged, pinched and twisted.
class SetGestureInputEnabledForUICommand : public CommandWith<bool> {
    void Execute(bool enableUI) override;
};

}  // namespace wf
