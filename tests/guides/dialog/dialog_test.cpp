/*
 * Checks spoken dialogs from the first sentence to what the game remembers afterwards. Some tests
 * walk the player into an area whose dialog starts by itself and follow it through taps, the back
 * key or the debug switch. Others enter a small context that binds just enough for a question or a
 * greeting bubble. The completed count in the game state links them: finishing a dialog raises it,
 * and greetings and conditions depend on it.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "framework/helpers/condition.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_status.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"
#include "guides/dialog/guardian_commands.h"
#include "support/game/street_test.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

using testing::ElementsAre;

/// The second area says "h01", which has three sentences and two triggers.
class SystemDialogTest : public StreetTest, public Owner {
public:
    SystemDialogTest() {
        BuildStreet("systemDialogKey='h01'", R"(<Object name='Triggers'>
            <DialogTriggerView dialogKey='h01' triggerKey='first'/>
            <DialogTriggerView dialogKey='pax-return' triggerKey='other'/>
            <DialogTriggerView dialogKey='h01' triggerKey='second'/></Object>)");
        Play("until state Idle");
        // Collects the trigger keys in the order they fire. The listener is added once the street
        // is idle, before a test walks on into the dialog.
        Root().Resolve<TriggerDialogEvent>()->AddListener(this, [this](std::string key) { triggers.push_back(key); });
    }

    std::vector<std::string> triggers;
};

TEST_F(SystemDialogTest, ATapCompletesTheSentenceAndTheNextOneMovesOn) {
    WalkOn();
    // The first tap fills in the running sentence and brings up the Next sign; the second goes to
    // "pale walls". The included steps take the remaining sentences to their end.
    Play(R"(until state SystemDialog
            tap TapArea
            expect object SystemDialogUI/Next
            expect text "I'm Tyler"
            tap TapArea
            expect text "pale walls"
            include steps/next-sentence.steps
            include steps/next-sentence.steps
            until state Idle)");
    EXPECT_EQ(GameState().DialogCompletedCount("h01"), 1);
    // The trigger called "other" belongs to a different dialog and must stay quiet.
    EXPECT_THAT(triggers, ElementsAre("first", "second"));
}

TEST_F(SystemDialogTest, ACancelledDialogCountsForNothing) {
    WalkOn();
    // The dialog has run for a second when it is cancelled, so a log entry or a trigger made at
    // its start would show as well.
    Play("until state SystemDialog \n wait 1 \n key back \n until state Idle");
    EXPECT_THAT(GameState().DialogLogs, testing::IsEmpty());
    EXPECT_THAT(triggers, ElementsAre());
}

TEST_F(SystemDialogTest, TheDebugSwitchFinishesItAtOnce) {
    // Set before walking on, so the switch is already in force when the dialog starts. A skipped
    // dialog still counts as completed.
    Preferences::SetInt(kSkipDialogsKey, 1);
    WalkOn();
    Play("until state SystemDialog \n until state Idle");
    EXPECT_EQ(GameState().DialogCompletedCount("h01"), 1);
}

// Binds the dialog state, opens the dialog UI on entry and stores the answer. A test then sets the
// text itself and needs no written dialog.
class QuestionContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindDialogState(*this);
        On<EnterContextSignal>().Do<InstantiateDialogUICommand>("WisdomDialogUI");
        On<DialogOptionAnsweredEvent>().Do<SetDialogStatusOptionAnsweredCommand>();
    }
};

TEST_F(SystemDialogTest, AQuestionCanOnlyBeAnswered) {
    const auto state = Root().InstantiateContext<QuestionContext>();
    state->Resolve<Ref<IDialogUI>>()->Live()->SetDialogText("Ready?", true, true);
    // The tap at (0.5, 0.6) misses the answer on purpose. On an ordinary sentence a tap moves on;
    // here it must not finish the dialog, and only "Yes" is recorded.
    Play("until text \"Yes\" \n wait 1 \n tap 0.5 0.6 \n tap \"Yes\" \n wait 1");
    EXPECT_EQ(Root().Resolve<DialogFinishedEvent>()->DispatchCount(), 0);
    EXPECT_TRUE(Root().Resolve<DialogStatus>()->OptionAnswer);
}

// A guardian that is in every area and always in view, and that always offers "h01". Whether it
// greets then depends on the completed count alone.
class Tyler : public View, public IGuardian {
    Ptr<IArea> ParentArea() const override { return nullptr; }
    bool IsInArea(const IArea*) const override { return true; }
    std::optional<std::string> DialogKey() override { return "h01"; }
    std::string Id() const override { return "tyler"; }
    bool IsInView() const override { return true; }
    void Show() override {}
    void Hide(bool) override {}
    void PlayIdleAnimation() override {}
    void PlayDefaultTalkAnimation() override {}
    void PlayTalkAnimation(const std::string&) override {}
    void PlaySecondaryIdleAnimation() override {}
    SceneObject& GetPromptLocation() const override { return Object(); }
    SceneObject& GetLookAtLocation() const override { return Object(); }
    Vec3 GetDialogCameraPosition() const override { return {}; }
};

class GreetingContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<Ref<IDialogGreetingUI>>();
        // The order matters: the bubble has to exist before the second command decides whether to
        // show it.
        On<EnterContextSignal>().Do<InstantiateDialogGreetingUICommand>().Do<ShowDialogGreetingUIIfAvailableCommand>();
    }
};

TEST_F(SystemDialogTest, AGuardianGreetsOnlyUntilItsDialogIsCompleted) {
    // The guardian is set before the context is created, because the greeting commands run on
    // entry.
    Root().Resolve<Ref<IGuardian>>(Label::OfCurrentArea)->Set(&Root().InstantiateView<Tyler>());
    // Each pass enters a new context with a bubble of its own. On the first the count is 0 and the
    // bubble is opaque; the pass then raises it to 1, so the second bubble stays at opacity 0.
    for (const float opacity : {1.f, 0.f}) {
        const auto bubble = Root().InstantiateContext<GreetingContext>()->Resolve<Ref<IDialogGreetingUI>>()->Live();
        Play("wait 1");
        EXPECT_EQ(bubble->GetGameObject().GetComponent<CanvasGroup>()->Alpha(), opacity);
        GameState().CountCompletedDialog("h01");
    }
}

// A maximum of 0 holds while "h01" has not been completed and fails at 1. The same condition
// object must hold again once a fresh game state is set, so it has to look up the current one at
// each check and not keep the first.
TEST_F(SystemDialogTest, ACountConditionFollowsTheGameThatIsLoaded) {
    Resources::Provide("Never.xml", R"(<Object><DialogKeyCondition dialogKey='h01' dialogCompletedCountCondition='0'
                                                   dialogConditionRequirement='countIsMaximal'/></Object>)");
    Condition& neverCompleted = *InstantiateViewPrefab(Root(), "Never")->GetComponent<Condition>();
    EXPECT_TRUE(neverCompleted.Check());
    GameState().CountCompletedDialog("h01");
    EXPECT_FALSE(neverCompleted.Check());
    Root().Resolve<Ref<GameStateModel>>()->Set(std::make_shared<GameStateModel>());
    EXPECT_TRUE(neverCompleted.Check());
}

}  // namespace
}  // namespace wf
