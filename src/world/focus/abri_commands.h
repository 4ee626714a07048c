/*
 * Commands that share one TappedAbriStatus: it is filled from the tap's parameter, read to aim the
 * camera and to fill the focus view, and emptied at the end. Storing has to come first, since the
 * readers take no shelter of their own.
 */
#pragma once

#include "framework/core/command.h"
#include "world/focus/abri.h"

namespace wf {

class ICamera;

class SetTappedAbriStatusCommand : public Command {
    Inject<TappedAbriStatus> tappedAbriStatus{this, "tappedAbriStatus"};
    InjectParameter<Handle<IAbri>> abri{this, "abri"};

    void Execute() override { tappedAbriStatus->TappedAbri = *abri; }
};

// Once this has run, the camera and picture commands return without doing anything.
class ClearTappedAbriStatusCommand : public Command {
    Inject<TappedAbriStatus> tappedAbriStatus{this, "tappedAbriStatus"};

    void Execute() override { tappedAbriStatus->TappedAbri = nullptr; }
};

/// Flies the camera to the tapped shelter's viewing point; the camera then dispatches `CameraLookAtCompletedEvent`.
class LookAtAbriCommand : public Command {
    static constexpr float kObjectHeight = 3.0f;

    Inject<TappedAbriStatus> tappedAbriStatus{this, "tappedAbriStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

class SetAbriImageInUICommand : public Command {
    Inject<TappedAbriStatus> tappedAbriStatus{this, "tappedAbriStatus"};
    Inject<Ref<IAbriFocusUI>> abriFocusUIRef{this, "abriFocusUIRef"};

    void Execute() override;
};

}  // namespace wf
