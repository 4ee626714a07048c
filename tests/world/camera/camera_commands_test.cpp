/*
 * Binds three camera commands to signals on the game's rig and checks the pan, the zoom and the
 * state they lead to. The pinches build on one another, so their order matters.
 */
#include "world/camera/camera_commands.h"

#include <typeinfo>

#include "world/camera/camera_rig_test.h"

namespace wf {
namespace {

class PinchEvent : public Signal<float> {};
class PinchStartEvent : public Signal<Vec2> {};
class ChooseByZoomEvent : public Signal<> {};

class FarState : public Context {};
class NearState : public Context {};

class PinchRigContext : public CameraRigContext {
    void SetBindings() override {
        CameraRigContext::SetBindings();
        // clang-format off
        On<PinchEvent>()
            .Do<ZoomCameraCommand>();
        On<PinchStartEvent>()
            .Do<SetCameraPanToPinchCenterCommand>();
        On<ChooseByZoomEvent>()
            .Do<GotoStateBasedOnZoomCommand<FarState, NearState>>();
        // clang-format on
    }
};

class CameraCommandsTest : public CameraRigTest {
public:
    CameraCommandsTest() : CameraRigTest(std::make_shared<PinchRigContext>()) { Status().ZoomLength = 13; }

    template <class T, class... Payload>
    void Dispatch(Payload... payload) {
        context->Resolve<T>()->Dispatch(payload...);
    }
};

TEST_F(CameraCommandsTest, APinchZoomsAndPansAndTheZoomChoosesTheState) {
    // On the screen of 1080 × 1920, (540, 480) gives 540 / 1080 = 0.5 and 480 / 1920 = 0.25.
    // Points outside are clamped: -10 gives 0 and 5000 gives 1.
    const struct {
        Vec2 pinchStart;
        Vec2 panFactor;
    } pans[] = {{{540, 480}, {0.5f, 0.25f}}, {{-10, 5000}, {0, 1}}, {{2000, -1}, {1, 0}}};
    for (const auto& pan : pans) {
        Dispatch<PinchStartEvent>(pan.pinchStart);
        EXPECT_EQ(Status().PanFactor(), pan.panFactor) << pan.pinchStart.x;
    }

    Dispatch<PinchEvent>(300.f);
    const float zoomedIn = Status().ZoomFactor;
    EXPECT_GT(zoomedIn, 0);
    // A smaller pinch back takes off only part of the zoom; the large one after it stops at 0.
    Dispatch<PinchEvent>(-100.f);
    EXPECT_LT(Status().ZoomFactor, zoomedIn);
    EXPECT_GT(Status().ZoomFactor, 0);
    Dispatch<PinchEvent>(-1000.f);
    EXPECT_EQ(Status().ZoomFactor, 0);

    const struct {
        float zoomFactor;
        // A `type_info` can't be copied, so the table holds references.
        const std::type_info& state;
    } states[] = {{0, typeid(FarState)}, {0.49f, typeid(FarState)}, {0.5f, typeid(NearState)}, {1, typeid(NearState)}};
    for (const auto& [zoomFactor, state] : states) {
        Status().ZoomFactor = zoomFactor;
        Dispatch<ChooseByZoomEvent>();
        ASSERT_TRUE(context->State());
        // `typeid` of the dereferenced state gives its actual class. The near state begins at
        // exactly 0.5.
        EXPECT_EQ(typeid(*context->State()), state) << zoomFactor;
    }
}

}  // namespace
}  // namespace wf
