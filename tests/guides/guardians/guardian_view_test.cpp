/*
 * Drives guardians inside a running street and checks what can be observed of them: the clip
 * altitude that hides or reveals the figure, the playing animation, the dialog key, the events and
 * the log. The base fixture puts replacement files and a log sink in place, builds the street with
 * the markup it is given and plays on to the Idle state; derived fixtures differ in the markup and
 * files they pass. Tests then find a guardian by name, command it and let game time pass, since
 * rising, sinking and talking take time. The last suite examines the figure templates of the
 * phases without a street.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/helpers/renderer_visibility.h"
#include "guides/guardians/guardian_fader.h"
#include "guides/guardians/guardian_light.h"
#include "guides/guardians/guardian_template_view.h"
#include "support/engine_test.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

/// In the second area, so that the street's road leaves it alone until the test moves it.
constexpr char kTyler[] = R"(<Object name='Tyler' position='1 0 3' rotation='0 180 0'><ObjectId id='tyler'/>
    <GuardianTemplateView parentAreaReference='next' initialDialogKey='tyler-hello' returnDialogKey='tyler-again'/>
    </Object>)";

/// Keeps the warnings of the game's log. `provided` are files that hide those of the content, for this test alone, and
/// error lines that hold `allowedError` are expected.
class GuardianTest : public StreetTest, public Owner {
public:
    // Order matters here. The files must be provided before BuildStreet, so that guardians are
    // made from them, and the sink must be set by then too, so that warnings given during the
    // building are kept. The allowed error is announced before the game runs on to Idle.
    explicit GuardianTest(std::string_view extra = kTyler,
                          const std::vector<std::pair<std::string, std::string>>& provided = {},
                          std::string_view allowedError = "") {
        for (const auto& [name, bytes] : provided) Resources::Provide(name, bytes);
        // SetSink hands back the sink it replaces. Lines are passed on to that one after they are
        // copied, so whatever listened to the log before this fixture still receives them.
        previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
            if (level == LogLevel::Error) errors.emplace_back(line);
            if (previous) previous(level, line);
        });
        BuildStreet("", extra);
        if (!allowedError.empty()) Play(fmt::format("allow-error \"{}\"", allowedError));
        Play("until state Idle");
    }
    // The sink's lambda holds `this` and writes into the two vectors, so it must be taken out of
    // the log before they are destroyed.
    ~GuardianTest() override { Log::SetSink(previous); }

    // Searches the guardians that the root context knows, by the name of their scene object. A
    // missing name throws, which fails the test with a message instead of handing on a bad
    // reference; a guardian that is no GuardianView makes the cast throw as well.
    static GuardianView& Guardian(std::string_view name = "Tyler") {
        for (IGuardian& guardian : *Root().Resolve<Refs<IGuardian>>()) {
            if (guardian.GetGameObject().Name() == name) return dynamic_cast<GuardianView&>(guardian);
        }
        throw std::runtime_error("no such guardian");
    }
    // Needs a guardian that has a figure, as do the three helpers below: Figure() is followed
    // without a check.
    static GuardianFader& Fader(GuardianView& guardian) { return *guardian.Figure()->GetComponent<GuardianFader>(); }
    // World height of the clip altitude at which the figure is entirely visible. The constants are
    // local to the figure while ClipAltitude is a world height, so the point has to be transformed
    // before the two can be compared.
    static float Top(GuardianView& guardian) {
        return guardian.Figure()->TransformPoint(Vec3(0, GuardianFader::LOCAL_ALTITUDE_CLIP_NONE, 0)).y;
    }
    // The counterpart of Top: the world height at which all of the figure is clipped away, which
    // is where a sunk guardian rests.
    static float Bottom(GuardianView& guardian) {
        return guardian.Figure()->TransformPoint(Vec3(0, GuardianFader::LOCAL_ALTITUDE_CLIP_FULL, 0)).y;
    }
    // Reads the collider rather than a flag of the guardian, as a disabled collider is what keeps
    // a hidden or leaving figure from being picked.
    static bool IsTappable(GuardianView& guardian) {
        return guardian.Figure()->GetComponentInChildren<BoxCollider>()->IsEnabled();
    }
    void WaitSeconds(double seconds) { Play("wait " + std::to_string(seconds)); }

    // Kept both to forward lines while the test runs and to restore the log afterwards.
    Log::Sink previous;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

// Covers the state before any Show: the figure exists with its idle chosen, but is clipped whole
// and cannot be tapped. The condition objects are built from the dialog keys in the markup.
TEST_F(GuardianTest, StartsSunkWithItsNodesMadeFromTheTemplate) {
    GuardianView& tyler = Guardian();
    EXPECT_EQ(tyler.Id(), "tyler");
    EXPECT_FALSE(tyler.IsShown());
    EXPECT_FALSE(IsTappable(tyler));
    EXPECT_FLOAT_EQ(Fader(tyler).ClipAltitude(), Bottom(tyler));
    EXPECT_THAT(tyler.CurrentIdleAnimation(), HasSubstr("Basic Idle "));
    EXPECT_FALSE(tyler.AppearsInIdleAnimation());
    EXPECT_NEAR(tyler.GetPromptLocation().Position().y, 2.9f, 0.01f);
    EXPECT_EQ(tyler.Object().Find("Conditions")->Child(0).Name(),
              "Completed Dialog Key \"tyler-hello\" minimal 1 times");

    // The return dialog once the first was completed; global nodes, such as the pigeon-free ones, come after.
    EXPECT_EQ(tyler.DialogKey(), "tyler-hello");
    // One completion meets the "minimal 1 times" of the condition checked above, so the return
    // dialog takes over at once, with no game time passing in between.
    GameState().CountCompletedDialog("tyler-hello");
    EXPECT_EQ(tyler.DialogKey(), "tyler-again");
    EXPECT_TRUE(tyler.IsInArea(tyler.ParentArea().Get()));

    // Turned to face the street, it has the dialog camera stand in front of it.
    const Vec3 camera = tyler.GetDialogCameraPosition();
    // Tyler stands at z 3 and is turned by 180 degrees, so its front points towards negative z.
    // The camera at z -2 is therefore 5 units before it and 1.5 above the ground; without the turn
    // it would be at z 8.
    EXPECT_NEAR(camera.x, 1, 1e-4f);
    EXPECT_NEAR(camera.y, 1.5f, 1e-4f);
    EXPECT_NEAR(camera.z, -2, 1e-4f);
}

/// A guardian with all four dialogs of a standard one, about the first page of the journal.
class PagedGuardianTest : public GuardianTest {
public:
    PagedGuardianTest()
        : GuardianTest(R"(<Object name='Tyler'><GuardianTemplateView initialDialogKey='hello' returnDialogKey='again'
              pageFoundDialogKey='page' pageKey='crown' foundAllPagesInBlockDialogKey='all'/></Object>)") {}
};

// Conditions that came true stay true, so several nodes hold at the same time and the later one
// wins. After "hello" is completed "again" holds; it still holds when the page is found, yet
// "page" replaces it, and "all" in turn replaces "page".
TEST_F(PagedGuardianTest, SaysThePageDialogOnceThePageIsFoundAndTheLastOnceAllAre) {
    GuardianView& tyler = Guardian();
    const std::vector<std::string> names = [&] {
        std::vector<std::string> found;
        for (SceneObject* child : tyler.Object().Find("Conditions")->Children()) found.push_back(child->Name());
        return found;
    }();
    // Three conditions serve four nodes, because the initial dialog needs none.
    EXPECT_THAT(names, testing::ElementsAre("Completed Dialog Key \"hello\" minimal 1 times",
                                            "Found Page Key \"crown\"", "FoundAllPagesInBlock"));
    ASSERT_EQ(tyler.DialogNodeCount(), 4);
    EXPECT_EQ(tyler.DialogNodeAt(2).Key, "page");

    GameState().CountCompletedDialog("hello");
    EXPECT_EQ(tyler.DialogKey(), "again");
    // Collects the one page that pageKey names. The loop further down marks all the others, which
    // is what the last condition waits for.
    GameState().Journal.GetPage("crown")->IsCollected = true;
    EXPECT_EQ(tyler.DialogKey(), "page");
    for (const JournalModel::Page& page : GameState().Journal.Pages) page->IsCollected = true;
    EXPECT_EQ(tyler.DialogKey(), "all");
}

// Being in view is a matter of where the figure's bounds are, not of whether it is shown: Tyler
// stays sunk throughout. The listeners also check that IsInView has already changed by the time
// the event is dispatched.
TEST_F(GuardianTest, IsInViewByItsBoundsWhileSunkOutOfSight) {
    GuardianView& tyler = Guardian();
    int entered = 0;
    int left = 0;
    Root().Resolve<GuardianEnteredViewEvent>()->AddListener(this, [&](const Handle<IGuardian>&) {
        EXPECT_TRUE(tyler.IsInView());
        ++entered;
    });
    Root().Resolve<GuardianLeftViewEvent>()->AddListener(this, [&](const Handle<IGuardian>&) {
        EXPECT_FALSE(tyler.IsInView());
        ++left;
    });
    WaitSeconds(0.1);
    EXPECT_TRUE(tyler.IsInView());
    EXPECT_FALSE(tyler.IsShown());

    // Far outside the camera's sight, then back to where it stood. Tyler was in view before the
    // listeners were added, so the single entry counted at the end is this return, and the single
    // leaving is the move away.
    tyler.Object().SetPosition({0, 0, -400});
    WaitSeconds(0.1);
    EXPECT_FALSE(tyler.IsInView());
    tyler.Object().SetPosition({1, 0, 3});
    WaitSeconds(0.1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

// A second Show during the rise must not start it again. After the first second the clip is past
// 0.5; had it been restarted, it would stand near 0.2 after the next wait, below the time noted
// before.
TEST_F(GuardianTest, ShownTwiceItAppearsOnceAndRisesFully) {
    GuardianView& tyler = Guardian();
    Animator& animator = *tyler.Figure()->GetComponent<Animator>();
    tyler.Show();
    WaitSeconds(1);
    const float appearTime = animator.Clip("Appear")->Time();
    EXPECT_GT(appearTime, 0.5f);
    tyler.Show();
    WaitSeconds(0.2);
    EXPECT_GT(animator.Clip("Appear")->Time(), appearTime);
    WaitSeconds(3);
    EXPECT_TRUE(tyler.IsShown());
    EXPECT_TRUE(IsTappable(tyler));
    // By now 4.2 seconds have passed since the first Show, enough for the clip to end, the whole
    // figure to be revealed and the idle to take over.
    EXPECT_FLOAT_EQ(Fader(tyler).ClipAltitude(), Top(tyler));
    EXPECT_FALSE(animator.Clip("Appear")->IsPlaying());
    EXPECT_TRUE(animator.Clip(tyler.CurrentIdleAnimation())->IsPlaying());
}

// Hide(false) turns the collider off immediately but starts to sink the figure only after a delay.
// A Show within that delay has to cancel the pending sinking, not merely be followed by it.
TEST_F(GuardianTest, AShowWithinTheDelayOfAHideKeepsItStanding) {
    GuardianView& tyler = Guardian();
    tyler.Show();
    WaitSeconds(3);
    tyler.Hide(false);
    EXPECT_FALSE(IsTappable(tyler));
    WaitSeconds(0.5);
    EXPECT_FLOAT_EQ(Fader(tyler).ClipAltitude(), Top(tyler));
    tyler.Show();
    // Longer than a complete hiding takes: the second half of this test finds the figure fully
    // sunk 3.5 seconds after Hide. A sinking that had not been cancelled would thus be visible in
    // the checks after these 4 seconds.
    WaitSeconds(4);
    EXPECT_TRUE(tyler.IsShown());
    EXPECT_FLOAT_EQ(Fader(tyler).ClipAltitude(), Top(tyler));

    tyler.Hide(false);
    WaitSeconds(1.5);
    // Somewhere between the delay and the end of the sinking, so the altitude is only required to
    // be above the bottom. Two seconds later it must have arrived there.
    EXPECT_GT(Fader(tyler).ClipAltitude(), Bottom(tyler));
    WaitSeconds(2);
    EXPECT_FLOAT_EQ(Fader(tyler).ClipAltitude(), Bottom(tyler));
}

// The clip to play is named by the current idle followed by the gesture, so "Basic Idle 2" with
// "Wave" plays "Basic Idle 2 Wave". Each idle has its own set of gestures, and when one ends the
// same idle resumes.
TEST_F(GuardianTest, TalksAndTurnsBackToItsIdle) {
    GuardianView& tyler = Guardian();
    Animator& animator = *tyler.Figure()->GetComponent<Animator>();
    tyler.Show();
    WaitSeconds(3);
    tyler.PlayTalkAnimation("Wave");
    WaitSeconds(0.5);
    EXPECT_TRUE(animator.Clip(tyler.CurrentIdleAnimation() + " Wave")->IsPlaying());
    EXPECT_FALSE(animator.Clip(tyler.CurrentIdleAnimation())->IsPlaying());
    WaitSeconds(3);
    EXPECT_TRUE(animator.Clip(tyler.CurrentIdleAnimation())->IsPlaying());

    // A clip that the figure lacks changes nothing.
    tyler.PlayTalkAnimation("Juggle");
    WaitSeconds(0.5);
    EXPECT_TRUE(animator.Clip(tyler.CurrentIdleAnimation())->IsPlaying());
}

// Raises the gestures directly, so no collider takes part and the sunk Tyler can be tapped. A
// picked object counts if it is the guardian's own or lies anywhere below it; its parent and a
// gesture that picked nothing do not count, which leaves 2 of the 4.
TEST_F(GuardianTest, ATapOnAnyPartOfTheFigureIsATapOnTheGuardian) {
    GuardianView& tyler = Guardian();
    int taps = 0;
    Root().Resolve<GuardianTappedEvent>()->AddListener(this, [&](const Handle<IGuardian>& tapped) {
        EXPECT_EQ(tapped.Get(), &tyler);
        ++taps;
    });
    Gestures::Events().SimpleTap.Invoke(Gesture{.PickedObject = tyler.Figure()->Find("Body/Head")});
    Gestures::Events().SimpleTap.Invoke(Gesture{.PickedObject = &tyler.Object()});
    Gestures::Events().SimpleTap.Invoke(Gesture{.PickedObject = tyler.Object().Parent()});
    Gestures::Events().SimpleTap.Invoke(Gesture{});
    EXPECT_EQ(taps, 2);
    // The event itself must not be dispatched for foreign taps, rather than being dispatched and
    // ignored by the listener.
    EXPECT_EQ(Root().Resolve<GuardianTappedEvent>()->DispatchCount(), 2);
}

TEST_F(GuardianTest, ItsFigureIsLitAsItIsMadeAndKeepsTheLightWhenWokenAgain) {
    GuardianView& tyler = Guardian();
    // The last component 0 makes this a direction, so the figure's position has no part in it. For
    // an unscaled figure turned by 180 degrees, (-0.5, 0.9, 1) becomes (0.5, 0.9, -1).
    const Vec3 expected = Vec3(tyler.Figure()->LocalToWorld() * Vec4(-0.5f, 0.9f, 1, 0));
    const auto lightOf = [&] { return Vec3(Fader(tyler).Materials().front()->GetVector("_LightDirection")); };
    ASSERT_FALSE(Fader(tyler).Materials().empty());
    EXPECT_NEAR(lightOf().x, expected.x, 1e-4f);
    EXPECT_NEAR(lightOf().z, expected.z, 1e-4f);

    // Turns the guardian and then wakes its figure again. Were the light computed anew, a figure
    // aligned with its object would now get about (1, 0.9, 0.5), so the checks below tell a kept
    // light from a renewed one.
    tyler.Object().SetLocalEulerAngles({0, 90, 0});
    tyler.Figure()->SetActive(false);
    tyler.Figure()->SetActive(true);
    EXPECT_NEAR(lightOf().x, expected.x, 1e-4f);
    EXPECT_NEAR(lightOf().z, expected.z, 1e-4f);
}

/// Two guardians of one figure, whose shapes start from the same materials.
class TwinGuardiansTest : public GuardianTest {
public:
    TwinGuardiansTest()
        : GuardianTest(std::string(kTyler) + "<Object name='Twin' position='-2 0 3'><GuardianTemplateView/></Object>") {
    }
};

// Only Tyler is shown. If the two figures shared material instances, the altitude written for one
// would also be read by the other, and both could not be right at the same time.
TEST_F(TwinGuardiansTest, EachRisesByItsOwnMaterials) {
    GuardianView& tyler = Guardian();
    GuardianView& twin = Guardian("Twin");
    tyler.Show();
    WaitSeconds(3);
    ASSERT_FALSE(Fader(twin).Materials().empty());
    for (const std::shared_ptr<Material>& material : Fader(tyler).Materials())
        EXPECT_FLOAT_EQ(material->GetFloat("_ClipAltitude"), Top(tyler));
    for (const std::shared_ptr<Material>& material : Fader(twin).Materials())
        EXPECT_FLOAT_EQ(material->GetFloat("_ClipAltitude"), Bottom(twin));
    // Every shape of the figure is drawn by one of them.
    for (const Renderer* renderer : tyler.Figure()->GetComponentsInChildren<Renderer>())
        EXPECT_THAT(Fader(tyler).Materials(), Contains(renderer->SharedMaterial()));
}

/// Tyler beside one who keeps to its own dialogs, under a global node that holds once "h01" was completed.
class GlobalNodesTest : public GuardianTest {
public:
    GlobalNodesTest()
        : GuardianTest(
              std::string(kTyler) + R"(<Object name='Maize'><GuardianTemplateView initialDialogKey='maize-hello'
              blockGlobalDialogue='true'/><ObjectId id='maize'/></Object>)",
              {{"GlobalConditions/DialogNodeConditions.xml", R"(<Object name="DialogNodeConditions">
            <GlobalDialogNodesContainer><globalDialogNodes><Item key="everyone" conditions="#Heard"/></globalDialogNodes>
            </GlobalDialogNodesContainer><Object name="Heard"><DialogKeyCondition dialogKey="h01"/></Object></Object>)"}}) {
    }
};

// Global nodes are added after a guardian's own, so Tyler has its two and "everyone". Once both
// dialogs are completed "tyler-again" holds too, but the later global node wins. Maize blocks
// global dialogue and keeps its single node.
TEST_F(GlobalNodesTest, AGlobalNodeThatHoldsWinsOverAGuardiansOwn) {
    GuardianView& tyler = Guardian();
    GuardianView& maize = Guardian("Maize");
    EXPECT_EQ(tyler.DialogNodeCount(), 3);
    EXPECT_EQ(tyler.DialogKey(), "tyler-hello");
    GameState().CountCompletedDialog("tyler-hello");
    GameState().CountCompletedDialog("h01");
    EXPECT_EQ(tyler.DialogKey(), "everyone");
    EXPECT_EQ(maize.DialogNodeCount(), 1);
    EXPECT_EQ(maize.DialogKey(), "maize-hello");
}

/// A guardian whose idle contains its own rising, and one with nothing authored, beside Tyler.
class GuardianOddsTest : public GuardianTest {
public:
    // The replaced figure has just three clips and neither a look-at bone nor a prompt location,
    // which is what provokes the warnings tested below. Maize names its idle, while Bare names
    // none and must choose among the clips.
    GuardianOddsTest()
        : GuardianTest(R"(<Object name='Maize' position='1 0 3'><GuardianView guardianType='Discovery'
                possibleAnimations='Drift In'/></Object>
            <Object name='Bare'><GuardianView parentAreaReference='next' guardianType='Discovery'/></Object>)",
                       {{"Guardians/DiscoveryGuardian.xml", R"(<Template><Object>
            <Box size='1 2 1'/><BoxCollider size='1 2 1'/>
            <Animator playAutomatically='false'><clips>
                <Clip name='Appear'><tracks><Track property='position' keys='0: 0 -2 0; 1: 0 0 0'/></tracks></Clip>
                <Clip name='Disappear'><tracks><Track property='position' keys='0: 0 0 0; 1: 0 -2 0'/></tracks></Clip>
                <Clip name='Drift In' loop='true' length='2'/>
            </clips></Animator></Object></Template>)"}}) {}
};

// With an idle that includes the rising, Show goes straight to that idle, and Hide must not play
// "Disappear" either, although the figure has both clips.
TEST_F(GuardianOddsTest, AnIdleThatRisesByItselfNeverAppearsOrDisappears) {
    GuardianView& maize = Guardian("Maize");
    Animator& animator = *maize.Figure()->GetComponent<Animator>();
    EXPECT_TRUE(maize.AppearsInIdleAnimation());
    maize.Show();
    WaitSeconds(0.5);
    EXPECT_FALSE(animator.Clip("Appear")->IsPlaying());
    EXPECT_TRUE(animator.Clip("Drift In")->IsPlaying());
    maize.Hide(true);
    WaitSeconds(0.5);
    EXPECT_FALSE(animator.Clip("Disappear")->IsPlaying());
}

TEST_F(GuardianOddsTest, WarnsOfWhatItLacksAndGoesOnWithTheRest) {
    // The warnings were given while the street was built and brought to Idle, before the test body
    // began. A superset is asked for because other lines may be among them.
    EXPECT_THAT(warnings, IsSupersetOf({"Maize - Dialog LookAt bone not found in children!",
                                        "Maize - PromptLocation child not found!",
                                        "Maize - Guardian has no dialog nodes assigned", "Maize Area Reference is null",
                                        "Bare - Guardian has no animations assigned"}));
    GuardianView& bare = Guardian("Bare");
    // Without authored idles it picks one of the figure's clips.
    EXPECT_FALSE(bare.CurrentIdleAnimation().empty());
    // Without nodes the answer is nullopt, not an empty key. Asking is also what brings the
    // warning checked next, so this line has to come first.
    EXPECT_EQ(bare.DialogKey(), std::nullopt);
    EXPECT_THAT(warnings, Contains("No available DialogKeys in GuardianView."));
    // A guardian that lacks the marker offers its own object instead, so callers still get a place
    // to use.
    EXPECT_EQ(&bare.GetPromptLocation(), &bare.Object());
    bare.Show();
    bare.PlayDefaultTalkAnimation();
    WaitSeconds(1);
    EXPECT_TRUE(bare.IsShown());
}

/// A guardian whose figure cannot be made.
class FigurelessGuardianTest : public GuardianTest {
public:
    // An empty Template has no object to instantiate, so the figure fails to be made. The error
    // this logs is expected and therefore passed as allowed.
    FigurelessGuardianTest()
        : GuardianTest(R"(<Object name='Ghost'><GuardianTemplateView parentAreaReference='start'
              guardianType='Disillusionment' initialDialogKey='hello'/><ObjectId id='ghost'/></Object>)",
                       {{"Guardians/DisillusionmentGuardian.xml", "<Template/>"}}, "DisillusionmentGuardian") {}
};

TEST_F(FigurelessGuardianTest, IsLoggedAndGoesOnWithoutIt) {
    GuardianView& ghost = Guardian("Ghost");
    EXPECT_FALSE(ghost.Figure());
    EXPECT_THAT(errors,
                Contains(HasSubstr("Ghost has no figure, as 'Guardians/DisillusionmentGuardian' cannot be found")));
    // Each of these calls would normally reach for the figure, its animator or its collider. None
    // may fail without one, and neither may the time that passes afterwards.
    ghost.Show();
    ghost.PlayDefaultTalkAnimation();
    ghost.Hide(false);
    Gestures::Events().SimpleTap.Invoke(Gesture{.PickedObject = &ghost.Object()});
    WaitSeconds(1);
    EXPECT_FALSE(ghost.IsInView());
    // Dialogs do not depend on the figure, so the initial key is still given.
    EXPECT_EQ(ghost.DialogKey(), "hello");
    EXPECT_EQ(&ghost.GetLookAtLocation(), &ghost.Object());
}

/// Every figure has what a guardian plays and looks for, and each of its clips drives what it names.
class GuardianFigureTest : public EngineTest, public testing::WithParamInterface<GuardianPhase> {};

// Asks for exactly 17 clips: "Appear", "Disappear" and five forms for each of three idles. The
// comparison ignores order but fails on a clip too many as well as on a missing one, so a new clip
// must be added here too.
TEST_P(GuardianFigureTest, HasItsClipsItsColliderItsMarkerAndItsSight) {
    SceneObject& figure = *Instantiate("Guardians/" + ToText(GetParam()) + "Guardian");
    Animator& animator = *figure.GetComponentInChildren<Animator>();
    std::vector<std::string> expected = {"Appear", "Disappear"};
    for (const std::string idle : {"Basic Idle 1", "Basic Idle 2", "Basic Idle 3"}) {
        EXPECT_TRUE(animator.Clip(idle)->Loops()) << idle;
        for (const std::string form : {"", " Talk", " Variation", " Wave", " Nod"}) expected.push_back(idle + form);
    }
    EXPECT_THAT(animator.ClipNames(), testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(figure.GetComponentInChildren<BoxCollider>());
    EXPECT_TRUE(figure.GetComponentInChildren<GuardianDialogLookAt>());
    EXPECT_TRUE(figure.GetComponentInChildren<GuardianLight>());
    // Every renderer of its object reports to it, so one that leaves the view alone would make the whole figure seem
    // gone.
    const Ptr<RendererVisibility> sight = figure.GetComponentInChildren<RendererVisibility>();
    ASSERT_TRUE(sight);
    EXPECT_EQ(sight->Object().GetComponents<Renderer>().size(), 1u);
    // Shown, the guardian draws nothing above this height, so a part that stands higher would never be seen whole.
    float top = 0;
    // Poses the figure 0.2 seconds into every clip and keeps the greatest height reached by any
    // renderer. World heights are set against a local constant, which relies on the figure
    // standing unscaled at ground level.
    for (const std::string& clip : expected) {
        animator.Play(clip);
        StepSeconds(0.2);
        for (const Renderer* renderer : figure.GetComponentsInChildren<Renderer>()) {
            top = std::max(top, renderer->WorldBounds().max.y);
        }
    }
    EXPECT_LE(top, GuardianFader::LOCAL_ALTITUDE_CLIP_NONE);
    // Guards the check above, which would also pass if no renderer had been measured and the
    // height had stayed 0.
    EXPECT_GT(top, 2);
    // Comes after all clips were played, so that errors logged during playback are found too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The phase's text becomes the end of the test name, so a failure tells which figure it concerns
// and one can be filtered by it.
INSTANTIATE_TEST_SUITE_P(Phases, GuardianFigureTest,
                         testing::Values(GuardianPhase::Disruption, GuardianPhase::Disillusionment,
                                         GuardianPhase::Discovery),
                         [](const auto& info) { return ToText(info.param); });

}  // namespace
}  // namespace wf
