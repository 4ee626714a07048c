/*
 * Plays tutorials in the running game by script and checks how their steps end, which presses get
 * through to the buttons under the overlay and which signals go out. `Start` has to come first in
 * the tests of `TutorialTest`: it provides the lesson's markup, puts it on the canvas and hooks up
 * listeners that note button clicks and step rewards in order. The tests then alternate between
 * scripted taps, direct calls to the overlay and comparisons with those notes. The last test
 * leaves the fixture out and follows the way from a lesson to a wall in the street.
 */
#include "tutorial/tutorial.h"

#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/ui_commands.h"
#include "graffiti/surface/wall.h"
#include "graffiti/tutorial_gates.h"
#include "support/game/street_test.h"
#include "tutorial/tutorial_signals.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

using testing::ElementsAre;

/// A screen with two buttons and a tutorial of the given steps, which ends with the key "h01". A second tutorial of
/// one tagged step follows it.
class TutorialTest : public StreetTest, public Owner {
public:
    void Start(std::string_view steps) {
        BuildStreet();
        // The steps take the place of the `{}`. Any other brace added to this markup has to be
        // doubled, or `fmt::format` reads it as a placeholder; braces within the steps are left
        // alone.
        Resources::Provide("Lesson.xml", fmt::format(R"(<Rect name='Lesson'>
            <UITutorialObjectView order='1' completedCondition='#.:DialogKeyCondition'><steps>{}</steps></UITutorialObjectView>
            <DialogKeyCondition dialogKey='h01'/>
            <DialogTriggerView dialogKey='h01' triggerKey='learned'/>
            <Use template='UI/RoundButton' name='Star' icon='star' position='-300 -800'/>
            <Use template='UI/RoundButton' name='Heart' icon='heart' position='300 -800'/>
            <Rect name='Region' size='300' position='300 -800'/>
            <Object name='Paid'><DialogKeyCondition dialogKey='paid'/></Object>
            <Object name='Sequel'>
                <UITutorialObjectView order='2' completedCondition='#.'>
                    <steps><Item dialogKey='pax-first-time' customValidateTag='Sequel'/></steps>
                </UITutorialObjectView>
                <DialogKeyCondition dialogKey='pax-first-time'/>
            </Object></Rect>)",
                                                     steps));
        // The lesson goes onto the live canvas during this state, and its listeners are in place
        // before the script runs on to Idle, so the lists hold what happens from the first step
        // on.
        Play("until state LoadScene");
        lesson = &InstantiateViewToCanvasLayer(Root(), *Root().Resolve<Ref<ICanvasUI>>()->Live(), "Lesson",
                                               CanvasLayer::Window)
                      ->Object();
        // The lambda keeps a copy of the pointer, which stays good after the loop because it
        // points to a string literal.
        for (const char* name : {"Star", "Heart"})
            ButtonNamed(name).ClickSignal.AddListener(this, [this, name] { clicks.push_back(name); });
        Root().Resolve<FinishedUITutorialStepEvent>()->AddListener(this,
                                                                   [this](bool reward) { rewards.push_back(reward); });
        Play("until state Idle");
    }

    AnimatedButton& ButtonNamed(const char* name) { return *lesson->Find(name)->GetComponent<AnimatedButton>(); }
    static IUITutorial& Overlay() { return *Root().Resolve<Ref<IUITutorial>>()->Live(); }

    Handle<SceneObject> lesson;
    std::vector<std::string> clicks;
    std::vector<bool> rewards;
};

// These taps go to a place on the screen, not to a named object, so whatever lies on top there
// gets them. On a canvas of 1080 × 1920 measured from its centre, the star at -300 -800 is at (540
// - 300) / 1080 = 0.222 and (960 - 800) / 1920 = 0.083, and the heart at (540 + 300) / 1080 =
// 0.778.
constexpr const char* kTapStar = "tap 0.222 0.083 \n wait 0.6 \n";
constexpr const char* kTapHeart = "tap 0.778 0.083 \n wait 0.6 \n";

TEST_F(TutorialTest, EachKindOfStepEndsInItsOwnWay) {
    Start(R"(<Item dialogKey='tyler-return' locationOnScreen='High'/>
             <Item dialogKey='maize-return' target='#Star'/>
             <Item dialogKey='pax-return' target='#Star' requireTapOnTarget='true'/>
             <Item dialogKey='maize-first-time' customClickRect='#Region' customValidateTag='Loved' disabledButtons='#Star'/>
             <Item dialogKey='h01' conditions='#Paid'/>)");
    // Filled by the `DialogTriggerView` of the lesson, which turns the end of the dialog "h01"
    // into the key "learned".
    std::vector<std::string> triggers;
    Root().Resolve<TriggerDialogEvent>()->AddListener(this, [&](std::string key) { triggers.push_back(key); });

    Play("until text \"Still here\" \n tap Bubble/Next \n until text \"just stand here\"");
    Play(kTapStar);
    EXPECT_THAT(clicks, ElementsAre()) << "a target that is only shown takes no press";

    Play("tap Bubble/Next \n until text \"came up overnight\"");
    // The step waits for a tap on the star, so the heart's press is swallowed and leaves no entry.
    Play(kTapHeart);
    Play(kTapStar);
    EXPECT_THAT(clicks, ElementsAre("Star"));

    Play("expect text \"I'm Maize\"");
    // The star is listed in `disabledButtons`, while the heart lies inside the region that takes
    // clicks. Only the heart adds an entry, and its click alone doesn't end the step.
    Play(kTapStar);
    Play(kTapHeart);
    EXPECT_THAT(clicks, ElementsAre("Star", "Heart"));
    // A tag that isn't the step's own leaves the step where it is.
    Overlay().ValidateStep("Other");
    Play("expect text \"I'm Maize\"");
    Overlay().ValidateStep("Loved");
    EXPECT_TRUE(ButtonNamed("Star").Enabled());

    Play("wait 1 \n tap 0.5 0.3 \n expect text \"I'm Tyler\"");
    // Fulfils the condition on the object "Paid". The same tap before it leaves the step's text
    // standing; after it the second tutorial comes up.
    GameState().CountCompletedDialog("paid");
    Play("tap 0.5 0.3 \n until text \"I'm Pax\"");

    // One entry for each step, in order: the two left through the bubble's button give false, and
    // those ended by the target, the tag and the condition give true.
    EXPECT_THAT(rewards, ElementsAre(false, false, true, true, true));
    EXPECT_THAT(triggers, ElementsAre("learned"));
    EXPECT_EQ(GameState().DialogCompletedCount("pax-return"), 1);
}

TEST_F(TutorialTest, TheLastTagIsStillKnownWhenTheNextTutorialHasStarted) {
    Start("<Item dialogKey='h01' customValidateTag='Done'/>");
    struct Listener : Command {
        // `Do` takes the command as a type, so it can't capture a local variable and leaves its
        // finding in the game state instead: 1 if the tag was known as it ran, -1 if not.
        void Execute() override { GameState().WordsWritten = Overlay().OnValidation("Done") ? 1 : -1; }
    };
    Root().On<FinishedUITutorialEvent>().Do<Listener>();

    Play("tap Bubble/Next \n until text \"I'm Pax\"");
    EXPECT_EQ(GameState().WordsWritten, 1);
    // Once the second tutorial is showing, its own tag has replaced the first one's.
    EXPECT_FALSE(Overlay().OnValidation("Done"));
    EXPECT_TRUE(Overlay().OnValidation("Sequel"));
}

TEST_F(TutorialTest, AHiddenOverlayStaysHiddenAndValidatesNothing) {
    Start("<Item dialogKey='h01' customValidateTag='Done'/>");
    Overlay().Hide();
    Overlay().ValidateStep("Done");
    // Two seconds leave time for a wrongly accepted tag to bring the text back or to send a
    // reward.
    Play("wait 2 \n expect no-text \"I'm Tyler\"");
    EXPECT_THAT(rewards, ElementsAre());
}

TEST_F(TutorialTest, AHighlightedButtonLendsItsLooksToItsCopyUntilTheStepEnds) {
    Start(R"(<Item dialogKey='maize-first-time' customClickRect='#Region' customValidateTag='Loved'/>
             <Item dialogKey='h01' target='#Star' requireTapOnTarget='true'/>)");
    Play("until text \"I'm Maize\"");
    EXPECT_FALSE(lesson->Find("Region")->GetComponent<CanvasGroup>()) << "what is moved through a region has to show";

    Overlay().ValidateStep("Loved");
    Play("until text \"I'm Tyler\"");
    const SceneObject& star = *lesson->Find("Star");
    ASSERT_TRUE(star.GetComponent<CanvasGroup>());
    EXPECT_EQ(star.GetComponent<CanvasGroup>()->Alpha(), 0) << "it would show beside its copy as that pulses";
    Play(kTapStar);
    EXPECT_THAT(clicks, ElementsAre("Star"));
    // The canvas group is there only for the highlight, so the end of the step takes it away and
    // the button shows again.
    EXPECT_FALSE(star.GetComponent<CanvasGroup>());
}

TEST_F(TutorialTest, AButtonHighlightedByTwoStepsInARowStaysHiddenUnderItsCopy) {
    Start(R"(<Item dialogKey='maize-first-time' target='#Star' requireTapOnTarget='true'/>
             <Item dialogKey='h01' target='#Star' requireTapOnTarget='true'/>)");
    Play("until text \"I'm Maize\"");
    Play(kTapStar);
    // The half second lets the first step's copy go while the second step already highlights the
    // same button.
    Play("until text \"I'm Tyler\" \n wait 0.5");
    const SceneObject& star = *lesson->Find("Star");
    ASSERT_TRUE(star.GetComponent<CanvasGroup>()) << "the first copy's going must not unveil the button";
    EXPECT_EQ(star.GetComponent<CanvasGroup>()->Alpha(), 0);
    Play(kTapStar);
    EXPECT_THAT(clicks, ElementsAre("Star", "Star"));
    EXPECT_FALSE(star.GetComponent<CanvasGroup>());
}

TEST_F(TutorialTest, TheDimmingLiftsWhenTheTutorialsScreenIsGone) {
    Start("<Item dialogKey='h01' target='#Star' requireTapOnTarget='true'/>");
    Play("until text \"I'm Tyler\"");
    // The lesson goes in the middle of a step that waits for a tap on its star, so the step can't
    // end in the usual way.
    lesson->Destroy();
    Play("include steps/pause.steps");
}

TEST_F(StreetTest, FindingTheFirstStencilLeadsOntoTheTutorialWall) {
    // The wall faces the camera of the start area; the lesson is named as the one that hands out the first stencil.
    BuildStreet("",
                fmt::format("<Use template='Graffiti/Wall' id='lesson' surfaceId='{}' area='start' position='1 5 0'/>",
                            kStencilTutorialWallId));
    Resources::Provide("Lesson.xml", R"(<Rect name='CollectStencil'>
        <UITutorialObjectView order='1' completedCondition='#.'><steps><Item dialogKey='h01'/></steps></UITutorialObjectView>
        <DialogKeyCondition dialogKey='h01'/></Rect>)");
    Play("until state LoadScene");
    InstantiateViewToCanvasLayer(Root(), *Root().Resolve<Ref<ICanvasUI>>()->Live(), "Lesson", CanvasLayer::Window);

    // No step of the script taps the wall. After the bubble is closed the game itself has to reach
    // the graffiti state and note the wall as the tapped one.
    Play("until state Idle \n tap Bubble/Next \n until state GraffitiPrompt \n until state Graffiti");
    EXPECT_EQ(Root().Resolve<TappedPointStatus>()->Wall->TargetWallId(), kStencilTutorialWallId);
}

}  // namespace
}  // namespace wf
