#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "framework/helpers/condition.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/user_files.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_status.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"
#include "guides/dialog/guardian_conditions.h"
#include "support/game/street_test.h"
#include "world/actors/dialog_trigger.h"
#include "world/actors/trigger_signals.h"
#include "world/areas/area.h"

namespace wf {

/// A guardian without a figure: it stands where it is put, is seen from the start, and chooses its dialog by its nodes.
class StandInGuardian : public View, public IGuardian {
public:
    // These names are the ones the street's markup uses: area as an attribute and dialogNodes as a
    // child element.
    void Describe(Fields& f) override {
        f("area", area);
        f("dialogNodes", dialogNodes);
    }
    // Joining the shared registry is what lets Guardian() below find it by its id.
    void Initialize() override { Join(guardianRefs, this); }

    Ptr<IArea> ParentArea() const override { return area.Get(); }
    // The check for null keeps a guardian without an area from matching a missing area.
    bool IsInArea(const IArea* other) const override { return other && other == area.Get(); }
    std::optional<std::string> DialogKey() override { return ConditionHelper::GetConditionKey(dialogNodes); }
    // The object's name serves as the id, so completed dialogs are counted under "Tyler".
    std::string Id() const override { return Object().Name(); }
    bool IsInView() const override { return inView; }
    void Show() override { ++shown; }
    void Hide(bool) override { ++hidden; }
    void PlayIdleAnimation() override {}
    void PlayDefaultTalkAnimation() override { ++talked; }
    void PlayTalkAnimation(const std::string&) override { ++talked; }
    void PlaySecondaryIdleAnimation() override {}
    SceneObject& GetPromptLocation() const override { return Object(); }
    SceneObject& GetLookAtLocation() const override { return Object(); }
    Vec3 GetDialogCameraPosition() const override { return Object().Position() + Vec3(0, 1.5f, -5); }

    // The flag changes before the event goes out, so a listener that asks IsInView gets the new
    // answer.
    void SetInView(bool seen) {
        inView = seen;
        seen ? enteredViewEvent->Dispatch(this) : leftViewEvent->Dispatch(this);
    }

    // Counts of the calls received, for tests to compare; the figure itself does nothing.
    int shown = 0, hidden = 0, talked = 0;

private:
    Inject<Refs<IGuardian>> guardianRefs{this, "guardianRefs"};
    Inject<GuardianEnteredViewEvent> enteredViewEvent{this, "enteredViewEvent"};
    Inject<GuardianLeftViewEvent> leftViewEvent{this, "leftViewEvent"};

    Handle<IArea> area;
    std::vector<ConditionHelper::KeyConditionsNode> dialogNodes;
    bool inView = true;
};

// Makes the class known by name, so that the markup can create a StandInGuardian.
WF_COMPONENT(StandInGuardian);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A guardian in each area of the street: "Tyler" in the second says "h01" first and "tyler-return" after it.
class GuardianDialogTest : public StreetTest, public Owner {
public:
    // `next` adds attributes to the second area, and `tylerSays` replaces Tyler's dialog nodes;
    // left empty, it gives the default pair. There "h01" has no condition and "tyler-return" needs
    // MetTyler, which holds once "h01" is completed. From then on both nodes are open and the
    // later one is chosen.
    static void BuildGuardianStreet(std::string_view next = "", std::string_view tylerSays = "") {
        BuildStreet(next,
                    fmt::format(R"(
            <Object name='Tyler' position='4.5 0 -2'>
              <StandInGuardian area='#Next'><dialogNodes>{}</dialogNodes></StandInGuardian>
              <Object name='MetTyler'><DialogKeyCondition dialogKey='h01'/></Object>
            </Object>
            <Object name='Quiet' position='0.5 0 -2'>
              <StandInGuardian area='#Start'><dialogNodes><Item key='maize-return'/></dialogNodes></StandInGuardian>
            </Object>
            <Object name='Triggers'><DialogTriggerView dialogKey='h01' triggerKey='waved'/></Object>)",
                                tylerSays.empty() ? "<Item key='h01'/><Item key='tyler-return' conditions='#MetTyler'/>"
                                                  : tylerSays));
    }

    // Called once the game is idle, since the event is resolved from the running root.
    void Listen() {
        Root().Resolve<TriggerDialogEvent>()->AddListener(this, [this](std::string key) { triggers.push_back(key); });
    }

    // The name must belong to a StandInGuardian on the street: the result of the search is used
    // without a check.
    static StandInGuardian& Guardian(std::string_view name) {
        return *Root()
                    .Resolve<Refs<IGuardian>>()
                    ->Find([&](IGuardian& each) { return each.Id() == name; })
                    ->GetGameObject()
                    .GetComponent<StandInGuardian>();
    }

    static std::string SavedGame() {
        // A missing save reads as empty text, so a search in it fails the expectation instead of
        // the read.
        return Files::Read(UserFiles::Absolute("GameSaves/_guest__GameSave.xml")).value_or("");
    }

    std::vector<std::string> triggers;
};

TEST_F(GuardianDialogTest, AGreetingOpensTheDialogAndOnlyItsEndCounts) {
    BuildGuardianStreet();
    Play("until state Idle");
    Listen();
    WalkOn();
    // Closes the box during the first sentence. The greeting that comes back is still the first
    // one, as "h01" does not count as held.
    Play(R"(until state Idle
            until text "Oh, hello!"
            tap "Oh, hello!"
            until state GuardianDialog
            until object GuardianDialogUI/Next
            key back
            until state Idle
            until text "Oh, hello!")");
    EXPECT_THAT(GameState().DialogLogs, IsEmpty());
    EXPECT_THAT(GameState().GuardianLogs, IsEmpty());
    EXPECT_THAT(triggers, IsEmpty());
    EXPECT_GT(Guardian("Tyler").shown, 0);

    // Three sentences, three taps. Waiting for Next before each tap makes sure the sentence is
    // complete, so that the tap moves on.
    Play(R"(tap "Oh, hello!"
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until state Idle
            until text "Back again?")");
    EXPECT_EQ(GameState().DialogCompletedCount("h01"), 1);
    EXPECT_EQ(GameState().GuardianDialogCompletedCount("Tyler"), 1);
    // The trigger fires once, for the finished dialog only; the closed one before it added
    // nothing.
    EXPECT_THAT(triggers, ElementsAre("waved"));
    // Completing "h01" makes MetTyler true, which moves the choice on to the second node.
    EXPECT_EQ(Guardian("Tyler").DialogKey(), "tyler-return");
    // The first sentence of the closed dialog, then each of the three.
    EXPECT_EQ(Guardian("Tyler").talked, 4);
}

TEST_F(GuardianDialogTest, OnlyTheGuardianOfTheCurrentAreaAnswers) {
    BuildGuardianStreet();
    WalkOn();
    Play("until state Idle \n wait 0.5");
    const auto tapped = Root().Resolve<GuardianTappedEvent>();
    // Quiet stands in the first area while the player is in the second. Neither a tap on it nor
    // its leaving the view may open a dialog or take away Tyler's bubble.
    tapped->Dispatch(&Guardian("Quiet"));
    Guardian("Quiet").SetInView(false);
    Play("wait 2 \n expect state Idle \n expect text \"Oh, hello!\"");

    // Out of sight, the bubble fades; back in sight, it greets again. A tap opens the dialog once.
    Guardian("Tyler").SetInView(false);
    Play("wait 1 \n expect no-text \"Oh, hello!\"");
    Guardian("Tyler").SetInView(true);
    Play("wait 1.5 \n expect text \"Oh, hello!\"");
    tapped->Dispatch(&Guardian("Tyler"));
    // The state is expected at once, without waiting: the tap event itself has to open the dialog.
    Play("expect state GuardianDialog \n until text \"I'm Tyler\"");
}

// An area talks by itself on the first idle entry after its scene was loaded, and its save still follows.
TEST_F(GuardianDialogTest, AnAreaTalksByItselfOnceForEachLoad) {
    BuildGuardianStreet("autoTalkToGuardian='true'");
    WalkOn();
    Play("until state GuardianDialog \n until object GuardianDialogUI/Next");
    EXPECT_NE(SavedGame().find("<CurrentAreaId>next</CurrentAreaId>"), std::string::npos);

    // Drags back to the first area and then on to the second again. The second area is entered
    // anew but not loaded anew, so two seconds later the game must still be idle.
    Play(R"(key back
            until state Idle
            drag 0.05 0.5 0.95 0.5 0.5
            until state Idle
            wait 1
            drag 0.95 0.5 0.05 0.5 0.5
            until state Idle
            wait 2
            expect state Idle)");
}

TEST_F(GuardianDialogTest, TheDebugSwitchFinishesItOnceTheCameraArrives) {
    BuildGuardianStreet("autoTalkToGuardian='true'");
    // Set once the game has started in its data folder, which holds the preferences.
    Play("until state Idle");
    Preferences::SetInt(kSkipDialogsKey, 1);
    WalkOn();
    // No tap is scripted, so the way back to idle can only come from the switch. The skipped
    // dialog still counts, once for its key and once for the guardian.
    Play("until state GuardianDialog \n until state Idle");
    EXPECT_EQ(GameState().DialogCompletedCount("h01"), 1);
    EXPECT_EQ(GameState().GuardianDialogCompletedCount("Tyler"), 1);
}

// Away from a hall, an area stays quiet once the first dialog of the game was held; a hall's guardian always talks.
class AutoTalkAfterTheFirstDialogTest : public GuardianDialogTest {
public:
    // Tyler's only node has no condition, so a dialog is open to him in both cases and silence can
    // come only from the rule about the area's name. "h01" is counted before walking on, because
    // the rule is applied on arrival.
    void Expect(std::string_view areaName, bool talks) {
        BuildGuardianStreet(fmt::format("autoTalkToGuardian='true' areaName='{}'", areaName),
                            "<Item key='tyler-return'/>");
        Play("until state Idle");
        GameState().CountCompletedDialog("h01");
        WalkOn();
        // Quiet can only be shown over time: the game has to be idle and still be so two seconds
        // later.
        Play(talks ? "until state GuardianDialog" : "until state Idle \n wait 2 \n expect state Idle");
    }
};

TEST_F(AutoTalkAfterTheFirstDialogTest, InAYard) {
    Expect("Yard", false);
}

TEST_F(AutoTalkAfterTheFirstDialogTest, InAHall) {
    Expect("Town hall", true);
}

// The box's way out ends the state, whose second response then runs from the bindings that it last had.
TEST_F(GuardianDialogTest, ADialogCanLeadToTheHospitalChoice) {
    BuildGuardianStreet("", "<Item key='pax-first-time'/>");
    WalkOn();
    Play(R"(until text "Look at this light!"
            tap "Look at this light!"
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until object GuardianDialogUI/Next
            tap GuardianDialogUI/TapArea
            until state Hospital)");
    // The choice has been used up by now and is back to Idle, so the next dialog would not lead to
    // the hospital again.
    EXPECT_EQ(Root().Resolve<DialogStatus>()->ContextAfterDialog, AvailableContextAfterDialog::Idle);
    Play("tap Cancel \n until state Idle");
}

/// A dialog that teleports, finished or closed, loads the elevator's block at its own start area.
class TeleportTest : public GuardianDialogTest {
public:
    void Expect(bool finish) {
        BuildGuardianStreet("", "<Item key='tyler-all-pages'/>");
        WalkOn();
        Play(R"(until text "Every page!"
                tap "Every page!"
                until object GuardianDialogUI/Next)");
        // The dialog has two sentences: the first tap moves on, the second finishes it. The back
        // key closes it during the first.
        Play(finish
                 ? "tap GuardianDialogUI/TapArea \n until object GuardianDialogUI/Next \n tap GuardianDialogUI/TapArea"
                 : "key back");
        // Waiting for LoadScene first keeps the script from taking an idle state before the
        // teleport for the one after it.
        Play("until state LoadScene \n until state Idle");
        // The player had walked on to the second area, so "start" shows that the teleport took
        // place. It does so both ways, while only the finished dialog is counted.
        EXPECT_EQ(GameState().CurrentAreaId, "start");
        EXPECT_EQ(GameState().DialogCompletedCount("tyler-all-pages"), finish ? 1 : 0);
    }
};

TEST_F(TeleportTest, Finished) {
    Expect(true);
}

TEST_F(TeleportTest, Closed) {
    Expect(false);
}

TEST_F(GuardianDialogTest, AGuardiansCountNamesItselfAndFollowsItsLog) {
    BuildGuardianStreet("", "<Item key='tyler-return'/>");
    Resources::Provide("NeverMet.xml", R"(<Object><GuardianDialogCondition completedDialogCountCondition='0'
                                                    dialogConditionRequirement='countIsMaximal'/></Object>)");
    Play("until state Idle");
    // The prefab names no guardian, so the condition is not valid and SetName has to leave the
    // object's name alone.
    SceneObject& object = InstantiateViewPrefab(Root(), "NeverMet")->Object();
    auto& neverMet = *object.GetComponent<GuardianDialogCondition>();
    const std::string unnamed = object.Name();
    neverMet.SetName();
    EXPECT_FALSE(neverMet.Valid());
    EXPECT_EQ(object.Name(), unnamed);

    *static_cast<Handle<IGuardian>*>(Fields::Of(neverMet).Find("guardianView")->Value) = &Guardian("Tyler");
    // The guardian was put in through the described field, by the name markup would use. Now there
    // is an id to build the name from.
    neverMet.SetName();
    EXPECT_EQ(object.Name(), "Completed dialog of \"Tyler\" maximal 0 times");
    // A maximum of 0 holds while Tyler's count is 0 and fails as soon as it is 1.
    EXPECT_TRUE(neverMet.Check());
    GameState().CountCompletedGuardianDialog("Tyler");
    EXPECT_FALSE(neverMet.Check());
}

// Only the dialog's own bindings and the removal of the box on cancel, so the tests can set
// sentences and send events by hand.
class BareDialogContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindDialogState(*this);
        On<DialogCanceledEvent>().Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);
    }
};

// An empty sentence is finished as soon as it is set; the first tap has to move on rather than finish it again.
TEST_F(GuardianDialogTest, AnEmptySentenceIsTappedPast) {
    BuildStreet();
    Play("until state Idle");
    // The ordinary line has to come first. Each pass makes its own state, but DialogFinishedEvent
    // belongs to the root and outlives both: the first pass expects it at 0, the second at 1.
    for (const bool lastLine : {false, true}) {
        SCOPED_TRACE(lastLine);
        const auto state = Root().InstantiateContext<BareDialogContext>();
        InstantiateViewToCanvasLayer(*state, *Root().Resolve<Ref<ICanvasUI>>()->Live(),
                                     "Views/UI/Dialog/GuardianDialogUI", CanvasLayer::UI);
        state->Resolve<Ref<IDialogUI>>()->Live()->SetDialogText("", lastLine, false);
        Play("until object GuardianDialogUI/Next \n tap GuardianDialogUI/TapArea");
        EXPECT_EQ(state->Resolve<DialogNextEvent>()->DispatchCount(), lastLine ? 0 : 1);
        EXPECT_EQ(Root().Resolve<DialogFinishedEvent>()->DispatchCount(), lastLine ? 1 : 0);
        // Cancel before removing the state, because the response that destroys the box is bound in
        // that state.
        state->Resolve<DialogCanceledEvent>()->Dispatch();
        state->Remove(true);
        Play("until no-object GuardianDialogUI");
    }
}

TEST_F(GuardianDialogTest, ABoxWithNothingToAnimateStillGoes) {
    BuildStreet();
    // The box's group has nothing in it to animate, so no animation's end can report that the box
    // is gone.
    Resources::Provide("Views/UI/Dialog/BareDialogUI.xml", R"(<Rect name='BareDialogUI'>
        <DialogUIView animatedUIGroup='#.' interactButton='#TapArea' nextButton='#Next' dialog='#Sentence'/>
        <AnimatedUIGroup/>
        <Rect name='TapArea'><Button/><AnimatedButton/></Rect>
        <Rect name='Next'/>
        <Use template='UI/Typewriter' name='Sentence'/></Rect>)");
    Play("until state Idle");
    const auto state = Root().InstantiateContext<BareDialogContext>();
    const auto view = InstantiateUIView(*state, "Views/UI/Dialog/BareDialogUI");
    ASSERT_TRUE(view);
    state->Resolve<DialogCanceledEvent>()->Dispatch();
    // Expected right after the cancel, with no frame in between; the object itself may take until
    // the next frames to go.
    EXPECT_EQ(state->Resolve<DialogUIInvisibleEvent>()->DispatchCount(), 1);
    Play("wait 0.1 \n expect no-object BareDialogUI");
}

// What a trigger sets off may take other triggers away or bring new ones; the walk goes over those it began with.
TEST_F(GuardianDialogTest, TriggersThatChangeTheRegistryFireTheOnesThatAreLeft) {
    BuildStreet("", R"(<Object name='Triggers'>
        <Object name='First'><DialogTriggerView dialogKey='h01' triggerKey='first'/></Object>
        <Object name='Second'><DialogTriggerView dialogKey='h01' triggerKey='second'/></Object>
        <Object name='Third'><DialogTriggerView dialogKey='h01' triggerKey='third'/></Object></Object>)");
    Resources::Provide("Late.xml", "<Object><DialogTriggerView dialogKey='h01' triggerKey='late'/></Object>");
    Play("until state Idle");
    const auto triggerRefs = Root().Resolve<Refs<IDialogTrigger>>();
    Root().Resolve<TriggerDialogEvent>()->AddListener(this, [&](std::string key) {
        triggers.push_back(key);
        // Only the first trigger changes the registry. Without this check, "third" would destroy
        // and add once more.
        if (key != "first") return;
        (*triggerRefs)[1].GetGameObject().Destroy();
        InstantiateViewPrefab(Root(), "Late");
    });
    DispatchDialogTriggers(*triggerRefs, "h01");
    // "second" was destroyed before its turn and is passed over. "late" joined after the walk had
    // begun, so it does not fire although its dialog key matches.
    EXPECT_THAT(triggers, ElementsAre("first", "third"));
}

}  // namespace
}  // namespace wf
