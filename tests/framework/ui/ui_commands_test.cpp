/*
 * Runs the UI commands through a real context: signals open, close and ping, and the tests look at
 * the canvas layers that result. KitContext binds each signal to a chain of commands, and the
 * count of PingEvent shows how far a chain or button has come. The sample view registers itself in
 * a reference that the closing command looks up. The fixture builds and initializes the context
 * before each test, so the canvas is there from the start.
 */
#include "framework/ui/ui_commands.h"

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/core/context.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/container_view.h"
#include "framework/ui/general_button.h"
#include "framework/ui/recurring_event_view.h"
#include "framework/ui/ui_hooks.h"
#include "framework/ui/user_panel.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The context tells signals apart by type, so each event needs a class of its own even though it
// adds nothing.
class OpenEvent : public Signal<> {};
class OpenMissingEvent : public Signal<> {};
class CloseEvent : public Signal<> {};
class PingEvent : public Signal<> {};

// With virtual inheritance, a view that also gets IUIView through another virtual base still holds
// a single one.
class ISampleUI : public virtual IUIView {};

class SampleUIView : public AbstractUserPanelUIView, public ISampleUI {
public:
    std::string Submitted;

    void Initialize() override {
        // CloseEvent finds the open view through this reference. Without it, the command would
        // have nothing to close.
        sampleUIRef->Set(this);
        // Rows appear in the order of these calls.
        ConstructText("Welcome");
        ConstructEmailLabel("email", {this, [this](const std::string& text) { Submitted = text; }});
        ConstructWarning();
        ConstructDropdown({"pet"});
        ConstructToggleLabel("remember");
    }
    void PopoutAndDestroy() override {
        // The panel plays its pop-out after this call has returned, so the object stays in its
        // layer for a while; the closing test still finds it three steps later.
        GetComponent<AnimatedPanel>()->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<Ref<ISampleUI>> sampleUIRef{this, "sampleUIRef"};
};
WF_COMPONENT(SampleUIView);

class SampleButtonView : public GeneralButtonUIView<PingEvent> {};
WF_COMPONENT(SampleButtonView);

class KitContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<Ref<ICanvasUI>>();
        Bind<Ref<ISampleUI>>();
        Bind<Refs<IGeneralButtonUI>>();
        Bind<PingEvent>();

        On<EnterContextSignal>().Do<InstantiateViewPrefabCommand>("Views/UI/CanvasUI");
        On<OpenEvent>().Do<InstantiateViewToCanvasLayerCommand>("Test/SampleUI", CanvasLayer::Window);
        On<OpenMissingEvent>()
            .Do<InstantiateViewToCanvasLayerCommand>("Test/Missing", CanvasLayer::Window)
            .Do<DispatchSignalCommand<PingEvent>>();
        On<CloseEvent>()
            .Do<DestroyUIViewRefCommand<ISampleUI>>(UIDestroyMode::Popout)
            .Do<WaitForUIAnimationsCommand>()
            .Do<DispatchSignalCommand<PingEvent>>();
    }
};

class UICommandsTest : public UiTest {
protected:
    UICommandsTest() {
        Resources::Provide("Test/SampleUI.xml", R"(<Use template="UI/FormPopup"><SampleUIView inputParent="#Rows"/>
            <Use template="UI/Column" name="Rows"/></Use>)");
        Resources::Provide("Test/Button.xml", R"(<Use template="UI/HudButton">
            <SampleButtonView button="#." animatedPanel="#." newIndicator="#./Badge"/></Use>)");
        root->Initialize(true);
    }

    template <class T>
    void Dispatch() {
        root->Resolve<T>()->Dispatch();
    }
    int Pings() { return root->Resolve<PingEvent>()->DispatchCount(); }
    ICanvasUI& RootCanvas() { return *root->Resolve<Ref<ICanvasUI>>()->Get(); }
    SceneObject& Windows() { return *RootCanvas().GetLayer(CanvasLayer::Window); }
    void TapOn(const Component& target) { Tap(RectTransform::Of(target)->ScreenRect().Center()); }

    // The initializer runs before the constructor's body, which already uses the context.
    std::shared_ptr<Context> root = std::make_shared<KitContext>();
};

TEST_F(UICommandsTest, LayersAreStackedInOrderAndFollowTheScreen) {
    std::vector<std::string> names;
    for (SceneObject* layer : RootCanvas().GetRectTransform().Object().Children()) names.push_back(layer->Name());
    EXPECT_THAT(names, ElementsAre("Veil", "UI", "Background", "Window", "Prompt", "Overlay", "SceneLoad"));

    Screen::SetSize(540, 1200);
    Step();
    EXPECT_THAT(RectTransform::Of(Windows())->ScreenRect(), IsRect(0, 0, 540, 1200));
    // The canvas is 1080 units wide on a screen of 540 pixels, so lengths double. Positions are
    // measured from the middle: (0, 600) is 270 pixels left of (270, 600), which makes -540.
    EXPECT_EQ(RootCanvas().ScaleToCanvas({100, 50}), Vec2(200, 100));
    EXPECT_EQ(RootCanvas().ScreenToCanvas({0, 600}), Vec2(-540, 0));
}

// The canvas asks for a twentieth of an inch.
TEST_F(UICommandsTest, TheDragThresholdFollowsTheDisplaysDensityUnlessToldOtherwise) {
    struct Case {
        float Reported;
        float Override;
        int Pixels;
    };
    // 96 / 20 = 4.8 rounds to 5, and 420 / 20 is 21. The override wins over the reported density,
    // and with neither known the threshold is 12.
    const Case cases[] = {{0, 0, 12}, {96, 0, 5}, {0, 420, 21}, {96, 420, 21}};
    for (const auto [reported, override, pixels] : cases) {
        Screen::SetReportedDpi(reported);
        Screen::OverrideDpi(override);
        // Setting two widths in turn makes the screen change size in every case after the density
        // is set. The threshold is read after the last.
        for (const int width : {540, 720}) {
            Screen::SetSize(width, 1280);
            Step();
        }
        EXPECT_EQ(Global<EventSystem>().PixelDragThreshold(), pixels) << reported << " " << override;
    }
}

TEST_F(UICommandsTest, ClosingWaitsForTheAnimationAndClosingAgainDoesNothing) {
    Dispatch<CloseEvent>();
    // With no view open there is nothing to wait for, so the ping comes at once.
    EXPECT_EQ(Pings(), 1);

    Dispatch<OpenEvent>();
    StepSeconds(0.5);
    Dispatch<CloseEvent>();
    Step(3);
    // Three steps in, the pop-out is still running: the ping is held back and the window is still
    // there.
    EXPECT_EQ(Pings(), 1);
    EXPECT_EQ(Windows().ChildCount(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Pings(), 2);
    EXPECT_EQ(Windows().ChildCount(), 0);

    Dispatch<CloseEvent>();
    EXPECT_EQ(Pings(), 3);
}

TEST_F(UICommandsTest, AMissingTemplateIsLoggedAndTheChainGoesOn) {
    Dispatch<OpenMissingEvent>();
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::Contains(HasSubstr("no prefab is found at given path 'Test/Missing'")));
    EXPECT_EQ(Pings(), 1);
}

TEST_F(UICommandsTest, AFormShowsItsRowsInOrderInTheGamesWords) {
    // The added mark shows which convert flag each row passes along with its key. "Welcome" comes
    // out without a mark, as it doesn't go through this hook.
    Global<UIHooks>().GetText = [](const std::string& key, bool convert) { return key + (convert ? "!" : "?"); };
    Dispatch<OpenEvent>();
    StepSeconds(0.5);

    std::vector<std::string> texts;
    for (Text* text : Windows().GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    EXPECT_THAT(texts, ElementsAre("Welcome", "email?", "", "pet?", "remember!"));

    TapOn(*Windows().GetComponentInChildren<TextField>());
    Input::PostText("me @example.org");
    Step();
    // This tap does two things: it takes the focus from the text field, which submits its text
    // without the typed space, and it switches the toggle on.
    TapOn(*Windows().GetComponentInChildren<ToggleLabel>());
    EXPECT_EQ(Windows().GetComponentInChildren<SampleUIView>()->Submitted, "me@example.org");
    EXPECT_TRUE(Windows().GetComponentInChildren<ToggleLabel>()->Toggled());
}

TEST_F(UICommandsTest, AGeneralButtonDispatchesOnceAndIsSwitchedThroughItsHolder) {
    const Handle<View> view = InstantiateViewToCanvasLayer(*root, RootCanvas(), "Test/Button", CanvasLayer::UI);
    auto& buttons = *root->Resolve<Refs<IGeneralButtonUI>>();
    StepSeconds(0.5);
    TapOn(*view);
    StepSeconds(0.5);
    EXPECT_EQ(Pings(), 1);

    // Hiding goes through the holder and not the view itself. A tap on the hidden button must
    // leave the count at 1.
    buttons[0].SetVisible(false, true);
    TapOn(*view);
    StepSeconds(0.5);
    EXPECT_EQ(Pings(), 1);

    buttons[0].PopoutAndDestroy();
    StepSeconds(0.5);
    // A button that has popped out must also have left the holder, or later calls would reach a
    // destroyed view.
    EXPECT_EQ(buttons.Count(), 0);
}

TEST_F(UICommandsTest, ARecurringEventKeepsItsWaitAndEndsWithItsView) {
    auto& view = root->InstantiateView<RecurringEventOverTimeView<PingEvent>>();
    view.SetEventInterval(1);
    view.StartEventRoutine();
    // The wait already begun keeps its 1 second, and the new interval applies from the next: pings
    // fall at 1 and 4 seconds, which gives one by 3.5 and two by 4.5.
    view.SetEventInterval(3);
    StepSeconds(3.5);
    EXPECT_EQ(Pings(), 1);
    StepSeconds(1);
    EXPECT_EQ(Pings(), 2);
    view.Destroy();
    // The next ping would be due at 7 seconds, within this wait, so an unchanged count shows that
    // the routine ended with its view.
    StepSeconds(4);
    EXPECT_EQ(Pings(), 2);
}

}  // namespace
}  // namespace wf
