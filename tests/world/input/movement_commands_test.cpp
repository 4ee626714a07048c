/*
 * Runs the movement guards and commands in real signal chains on top of the camera rig. Each guard
 * has its own event, and its chain ends in PassedEvent, so a rise in that signal's count tells
 * that the guard let the chain go on. The other commands are judged by the push factor they leave
 * or by the area switch signals they send. The guards depend on the current area, so StandIn has
 * to come before the dispatch.
 */
#include "world/input/movement_commands.h"

#include "world/areas/area_bindings.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_views.h"
#include "world/camera/camera_rig_test.h"
#include "world/input/movement_guards.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EndGuardEvent : public Signal<StraferState> {};
class StartGuardEvent : public Signal<StraferState> {};
class IdleGuardEvent : public Signal<StraferState> {};
class PassedEvent : public Signal<> {};
class OutwardsEvent : public Signal<float> {};
class SwitchByPushEvent : public Signal<> {};

// Binds one short chain for each command under test, so that a result can be traced to that
// command alone.
class MovementRigContext : public CameraRigContext {
    void SetBindings() override {
        // Keeps the bindings of the rig, which the override would otherwise drop.
        CameraRigContext::SetBindings();
        BindAreas(*this);
        Bind<PassedEvent>();
        Bind<SwitchAreaLeftInputEvent>();
        Bind<SwitchAreaRightInputEvent>();

        // clang-format off
        On<EndGuardEvent>()
            .Do<AbortIfMoveCameraReachedEnd>()
            .Do<DispatchSignalCommand<PassedEvent>>();
        On<StartGuardEvent>()
            .Do<AbortIfMoveCameraReachedStart>()
            .Do<DispatchSignalCommand<PassedEvent>>();
        On<IdleGuardEvent>()
            .Do<AbortifMoveCameraReachedIdle>()
            .Do<DispatchSignalCommand<PassedEvent>>();

        On<OutwardsEvent>()
            .Do<PushCameraBasedOnAreaSwitchInputCommand>();
        // The argument is the push that must be exceeded: 0.8 itself does nothing, while 0.81 asks
        // for the area on the right.
        On<SwitchByPushEvent>()
            .Do<DispatchSwitchAreaInputBasedOnCameraStatusCommand>(0.8f);
        // clang-format on
    }
};

/// Three areas: one with open ways on both sides, one with no ways, and one whose ways are obstructed.
class MovementCommandsTest : public CameraRigTest {
public:
    MovementCommandsTest() : CameraRigTest(std::make_shared<MovementRigContext>()) {
        // Open and Obstructed share the same Way for their transitions, so what sets them apart is
        // the obstruction flags and the zoom distance.
        const SceneObject& areas = Build(R"(<Object><AreaGroupView/>
            <Object><AreaView areaName="Open" leftTransition="#Way" rightTransition="#Way" zoomDistance="3"/></Object>
            <Object><AreaView areaName="Closed"/></Object>
            <Object><AreaView areaName="Obstructed" leftTransition="#Way" rightTransition="#Way" zoomDistance="-1"
                isLeftTransitionObstructed="true" isRightTransitionObstructed="true"/></Object>
            <Object name="Way"><AreaTransition/></Object>
        </Object>)");
        context->AddView(areas.GetComponent<AreaGroupView>().Get(), true);
    }

    /// Makes the area of that name, or none, the current one.
    void StandIn(std::string_view area) {
        BlockStatus& status = *context->Resolve<BlockStatus>();
        status.CurrentArea =
            context->Resolve<Refs<IArea>>()->Find([&](const IArea& each) { return each.Name() == area; });
    }

    /// Whether the chain of the guard went on.
    template <class Guard, class... Payload>
    bool Passes(Payload... payload) {
        // Comparing the count before and after works because the chain has run by the time
        // Dispatch returns.
        const int before = context->Resolve<PassedEvent>()->DispatchCount();
        context->Resolve<Guard>()->Dispatch(payload...);
        return context->Resolve<PassedEvent>()->DispatchCount() > before;
    }
};

// The end guard stops at Right and the start guard at Left, and both only where the area has no
// free way on that side. An obstructed way counts as none: Obstructed gives the same answers as
// Closed, while Open lets both through.
TEST_F(MovementCommandsTest, GuardsStopTheChainWhereTheAreaEnds) {
    const struct {
        std::string_view area;
        StraferState state;
        // The idle guard looks at the state and stops the chain at Moving; Idle, Left and Right
        // pass.
        bool passesEnd, passesStart, passesIdle;
    } cases[] = {
        {"Closed", StraferState::Right, false, true, true},     {"Closed", StraferState::Left, true, false, true},
        {"Closed", StraferState::Moving, true, true, false},    {"Closed", StraferState::Idle, true, true, true},
        {"Obstructed", StraferState::Right, false, true, true}, {"Obstructed", StraferState::Left, true, false, true},
        {"Open", StraferState::Right, true, true, true},        {"Open", StraferState::Left, true, true, true},
    };
    for (const auto& c : cases) {
        // Adds the area and state to a failure, since the checks below are the same lines for
        // every case.
        SCOPED_TRACE(fmt::format("{} {}", c.area, ToText(c.state)));
        StandIn(c.area);
        EXPECT_EQ(Passes<EndGuardEvent>(c.state), c.passesEnd);
        EXPECT_EQ(Passes<StartGuardEvent>(c.state), c.passesStart);
        EXPECT_EQ(Passes<IdleGuardEvent>(c.state), c.passesIdle);
    }
    StandIn("Closed");
    // Empties the log of what the cases above wrote, so that the one line expected below belongs
    // to the next dispatch.
    TakeLog(LogLevel::Info);
    Passes<EndGuardEvent>(StraferState::Left);
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre(HasSubstr("Left")));
}

TEST_F(MovementCommandsTest, ADragPushesOnlyOutwardsAndAFarPushAsksForTheNextArea) {
    const struct {
        float progress;
        float switchFactor;
        // The sign of the change in the push factor. At progress 0 only a negative factor points
        // outwards and at 1 only a positive one; in the middle neither pushes.
        int pushDirection;
    } pushes[] = {{0, -0.05f, -1}, {0, 0.05f, 0}, {1, 0.05f, 1}, {1, -0.05f, 0}, {0.5f, 0.05f, 0}, {0.5f, -0.05f, 0}};
    for (const auto& [progress, switchFactor, pushDirection] : pushes) {
        // Through the middle, which forgets the end that was reached before.
        Train().SetStraferProgress(0.5f);
        Train().SetStraferProgress(progress);
        const float before = Status().PushFactor;
        context->Resolve<OutwardsEvent>()->Dispatch(switchFactor);
        const float after = Status().PushFactor;
        // Turns the change into its sign: a rise gives 1 - 0 = 1, a fall 0 - 1 = -1 and no change
        // 0.
        EXPECT_EQ((after > before) - (after < before), pushDirection) << progress << " " << switchFactor;
        Rig().ResetPush();
        // The push eases back over time, so it needs these frames to be at rest before the next
        // round.
        StepSeconds(0.6);
    }

    Hear<SwitchAreaLeftInputEvent, SwitchAreaRightInputEvent>();
    const struct {
        float pushFactor;
        std::vector<std::string> heard;
    } switches[] = {
        {0.5f, {}}, {0.8f, {}}, {0.81f, {"SwitchAreaRightInputEvent"}}, {-0.9f, {"SwitchAreaLeftInputEvent"}}};
    for (const auto& [pushFactor, expected] : switches) {
        // Set directly rather than by dragging, so that the values on both sides of the limit can
        // be hit exactly.
        Status().PushFactor = pushFactor;
        context->Resolve<SwitchByPushEvent>()->Dispatch();
        // Taking the list also empties it, so a signal of one round is not counted in the next.
        EXPECT_EQ(TakeHeard(), expected) << pushFactor;
    }
}

}  // namespace
}  // namespace wf
