/*
 * Moves the camera along curve paths in three ways: riding a path, strafing by steps and gliding
 * to a chosen progress. Rides and glides advance as frames pass, so the tests start one, step time
 * and then read the eye's position. Signals and the finish callback land in one shared list, which
 * lets a test check their order as well as their arrival.
 */
#include "world/camera/camera_rig_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

class CameraTrainTest : public CameraRigTest {
public:
    CameraTrainTest() { Hear<CameraFinishFollowPathEvent, CameraFinishFromToOnPathEvent>(); }

    // Writes into the list that the signals use, so a test can tell whether the callback ran
    // before or after them.
    Callback<> NoteArrival() {
        return {this, [this] { heard.push_back("callback"); }};
    }
    // The strafer sits on the same object as the path, so a test can take either component from
    // it.
    static SceneObject& BuildPath(const std::string& waypoints) {
        return Build("<Object><CurvePath><waypoints>" + waypoints + "</waypoints></CurvePath><Strafer/></Object>");
    }
};

TEST_F(CameraTrainTest, APathBendsAndTurnsInItsObjectsSpace) {
    SceneObject& corner =
        BuildPath(R"(<Item RightAnchor="0 4 0"/><Item Position="4 0 0" LeftAnchor="0 4 0" Direction="1 0 0"/>)");
    corner.SetEulerAngles({0, 90, 0});
    // Anchors are offsets from their own point, so the local control points are (0,0,0), (0,4,0),
    // (4,4,0) and (4,0,0). Halfway that gives x = (3*4 + 4) / 8 = 2 and y = (3*4 + 3*4) / 8 = 3,
    // and the turn of 90 degrees takes (2,3,0) to (0,3,-2).
    const auto middle = corner.GetComponent<CurvePath>()->Evaluate(0.5f);
    EXPECT_THAT(middle.Position, IsNear(Vec3(0, 3, -2)));
    EXPECT_THAT(middle.Direction, IsNear(Vec3(0.707f, 0, -0.707f)));
}

TEST_F(CameraTrainTest, RidesBackwardsToTheVeryStartThenCallsBackAndSignals) {
    Train().MoveAlongPath(street->GetComponent<CurvePath>(), false, EasingType::EaseOutSine, NoteArrival());
    // A backward ride puts the eye at the far end at once, before a frame has passed.
    EXPECT_EQ(Eye().x, 30);
    StepSeconds(3);
    EXPECT_TRUE(heard.empty());
    StepSeconds(1);
    EXPECT_EQ(Eye(), Vec3(0, 5, -17));
    EXPECT_THAT(heard, ElementsAre("callback", "CameraFinishFollowPathEvent"));
}

TEST_F(CameraTrainTest, ARideFinishesEvenWithoutAPathToRide) {
    Train().MoveAlongPath(BuildPath("").GetComponent<CurvePath>(), true, EasingType::EaseLinear, NoteArrival());
    // The call itself reports nothing; the finish waits for the next frame even when there is
    // nothing to ride.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Path does not have any waypoints."));
    EXPECT_THAT(TakeHeard(), ElementsAre("callback", "CameraFinishFollowPathEvent"));
    EXPECT_EQ(Eye(), Vec3(0, 5, -17));

    Train().MoveAlongPath(street->GetComponent<CurvePath>(), 0.2f, 0.9f, EasingType::EaseLinear, NoteArrival());
    // The path goes away in the middle of the ride, which must still end with its callback and
    // signal.
    street->Destroy();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("callback", "CameraFinishFromToOnPathEvent"));
}

TEST_F(CameraTrainTest, ProgressStaysANumberWithinThePath) {
    // NaN needs its own case, because comparisons with it are false and a plain clamp would let it
    // through.
    for (const auto& [saved, expected] : {std::pair{7.f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
        Train().SetStraferProgress(saved);
        EXPECT_EQ(Train().StraferProgress(), expected) << saved;
    }
    // Two equal points with zero anchors make a first stretch without length, where a step divided
    // by the path's speed would not be a number.
    const std::string point = R"(<Item LeftAnchor="0" RightAnchor="0"/>)";
    Train().SetStrafer(BuildPath(point + point + R"(<Item Position="9 0 0"/>)").GetComponent<Strafer>());
    Train().Strafe(0.1f);
    EXPECT_GT(Train().StraferProgress(), 0);
    EXPECT_LT(Train().StraferProgress(), 0.1f);
}

TEST_F(CameraTrainTest, GlidesToWhereAPointIsStraightAheadUntilADragTakesOver) {
    const CurvePath& path = *street->GetComponent<CurvePath>();
    for (const auto& [x, progress] : {std::pair{15.f, 0.5f}, {30.f, 1.f}, {-4.f, 0.f}, {40.f, 1.f}})
        EXPECT_NEAR(path.ProgressFacing({x, 2.5f, 0}), progress, 1e-5f) << x;
    // Checks the way there and back, since progress need not grow evenly with x.
    EXPECT_NEAR(path.Evaluate(path.ProgressFacing({6, 2.5f, 0})).Position.x, 6, 1e-3f);

    IStrafer& strafer = *street->GetComponent<Strafer>();
    strafer.GlideTo(0.5f, 1);
    StepSeconds(0.5);
    // An even glide from 0 to 15 would be at 7.5 after half its time; being further shows that it
    // started fast.
    EXPECT_GT(Eye().x, 7.5f) << "slowing down";
    EXPECT_LT(Eye().x, 15);
    StepSeconds(0.6);
    EXPECT_EQ(strafer.Progress(), 0.5f);
    EXPECT_THAT(Eye(), IsNear(Vec3(15, 5, -17)));

    strafer.GlideTo(1, 1);
    StepSeconds(0.3);
    // Starting a drag drops the running glide, so the eye stays where it was caught.
    Train().StartStrafing();
    const float caught = Eye().x;
    StepSeconds(1);
    EXPECT_EQ(Eye().x, caught);
}

TEST_F(CameraTrainTest, ReportsEachChangeOfStateOnce) {
    std::vector<StraferState> states;
    context->Resolve<CameraReachedStrafeEdgeEvent>()->AddListener(this,
                                                                  [&](StraferState state) { states.push_back(state); });
    // The steps go on long after the end is reached, yet Right is reported once.
    for (int step = 0; step < 20; ++step) Train().Strafe(1);
    EXPECT_TRUE(Train().ReachedEnd());
    Train().Strafe(-0.1f);
    EXPECT_FALSE(Train().ReachedEnd());
    EXPECT_THAT(states, ElementsAre(StraferState::Moving, StraferState::Right, StraferState::Moving));
}

TEST_F(CameraTrainTest, AGlideDoesNotFollowTheTrainIntoTheNextArea) {
    Step();
    Train().Strafe(0.3f);
    Train().StopStrafing(false);
    // The new path is a single point at x 50, so another x would mean that the old strafer still
    // moves the eye.
    Train().SetStrafer(BuildPath(R"(<Item Position="50 0 0"/>)").GetComponent<Strafer>());
    Train().SetStraferProgress(0);
    Step(2);
    EXPECT_EQ(Eye().x, 50);
}

}  // namespace
}  // namespace wf
