#pragma once

#include "engine/render/camera.h"
#include "framework/core/context.h"
#include "support/scene_builder.h"
#include "support/ui_test.h"
#include "world/ambient/atmosphere_bindings.h"
#include "world/camera/camera_bindings.h"
#include "world/camera/camera_signals.h"
#include "world/camera/camera_train_view.h"
#include "world/camera/camera_view.h"
#include "world/camera/strafer.h"
#include "world/input/movement_commands.h"
#include "world/input/movement_input_view.h"
#include "world/input/movement_signals.h"
#include "world/input/touch_bindings.h"

namespace wf {

/// The game's own rig and input, moved as while exploring.
class CameraRigContext : public Context {
protected:
    void SetBindings() override {
        Context::SetBindings();
        BindAtmosphere(*this);
        BindCamera(*this);
        BindTouchInput(*this);
        Bind<Ref<IMovementInput>>();

        // clang-format off
        On<EnterContextSignal>()
            .Do<InstantiateViewPrefabCommand>("Views/TouchInput")
            .Do<InstantiateViewPrefabCommand>("Views/Camera")
            .Do<InstantiateViewPrefabCommand>("Views/CameraTrain")
            .Do<AddCameraToCameraTrainCommand>();

        On<MovementInputStartEvent>()
            .Do<InitializeCameraStrafeCommand>();

        On<MovementInputUpdateEvent>()
            .Do<MoveCameraBasedOnSwitchInputCommand>();

        On<MovementInputEndEvent>()
            .Do<ResetCameraStrafeCommand>(false)
            .Do<ResetCameraPushCommand>();
        // clang-format on
    }
};

/// The rig at the left end of a street that runs from x = 0 to x = 30.
class CameraRigTest : public UiTest {
public:
    /// `rig` is a `CameraRigContext` or one that adds to it.
    explicit CameraRigTest(std::shared_ptr<Context> rig = std::make_shared<CameraRigContext>())
        : context(std::move(rig)) {
        context->Initialize(true);
        context->InstantiateView<SingleTouchMovementInputView>();
        Train().SetStrafer(street->GetComponent<Strafer>());
        Train().SetStraferProgress(0);
    }

    ICamera& Rig() const { return *context->Resolve<Ref<ICamera>>()->Get(); }
    ICameraTrain& Train() const { return *context->Resolve<Ref<ICameraTrain>>()->Get(); }
    CameraStatus& Status() const { return *context->Resolve<CameraStatus>(); }
    static Vec3 Eye() { return Camera::Main()->Object().Position(); }

    /// Notes the name of each of these signals in `heard` when it is dispatched.
    template <class... Signals>
    void Hear() {
        (context->Resolve<Signals>()->AddListener(this, [this] { heard.push_back(TypeId::Of<Signals>().Name()); }),
         ...);
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::shared_ptr<Context> context;
    Handle<SceneObject> street = &Build(R"(<Object position="0 5 -17"><Strafer/><CurvePath><waypoints>
        <Item Position="0 0 0" RightAnchor="10 0 0"/><Item Position="30 0 0" LeftAnchor="-10 0 0"/>
    </waypoints></CurvePath></Object>)");
    std::vector<std::string> heard;
};

}  // namespace wf
