/*
 * Checks the camera's own moves on the rig: zooming, panning, looking at an object, shaking and
 * changing the lens. Each test starts a move, lets time pass and compares the eye with its resting
 * place at (0, 5, -17) or the field of view with its resting 50. The constructor sets the zoom
 * length and pan limits that the expected positions are worked out from.
 */
#include "world/camera/camera_rig_test.h"
#include "world/camera/field_of_view_animation.h"
#include "world/camera/screen_shake.h"
#include "world/camera/virtual_camera.h"

namespace wf {
namespace {

using testing::ElementsAre;

class CameraViewTest : public CameraRigTest {
public:
    CameraViewTest() {
        // A full zoom carries the eye forward by this length, from z -17 to -4.
        Status().ZoomLength = 13;
        Status().VerticalPanMin = 0.38f;
        Status().VerticalPanMax = 0.65f;
    }
};

TEST_F(CameraViewTest, ARunningZoomIsRetargetedAndKeepsItsDuration) {
    Rig().ResetZoom(true);
    StepSeconds(0.1);
    Rig().ZoomWithFactor(1);
    StepSeconds(0.5);
    // The next test counts on half a second for a zoom started from rest; this one is still short
    // of 1 by then because it took over the longer time of the running reset.
    EXPECT_LT(Status().ZoomFactor, 1);
    StepSeconds(0.5);
    // Fully zoomed in, the close-up lifts the eye by its full metre.
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 3.4f, -4)));
}

TEST_F(CameraViewTest, PanningStopsAtTheAreasLimitAndZoomingOutCentresIt) {
    Rig().ZoomWithFactor(1);
    StepSeconds(0.5);
    // Far more panning than the range allows, so the factor must stop at the maximum of 0.65.
    for (int step = 0; step < 30; ++step) Rig().Pan({0, 1});
    EXPECT_EQ(Status().PanFactor(), Vec2(0.5f, 0.65f));
    // 0.65 is 0.15 above the centre of 0.5, which is 0.3 of the half range. Over 13 metres at 25
    // degrees that raises the eye by about 1.65.
    EXPECT_NEAR(Eye().y, 3.4f + 0.3f * 13 * std::sin(25 * kDegToRad), 0.01f);
    EXPECT_NEAR(Rig().PanDuration(), 0.5f, 0.01f);

    Rig().ResetZoom(false);
    StepSeconds(1.1);
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 5, -17)));
    EXPECT_EQ(Rig().PanDuration(), 0);
}

TEST_F(CameraViewTest, ALookAtFramesItsObjectAndSignalsUnlessItIsReset) {
    Hear<CameraLookAtCompletedEvent>();
    SceneObject& guardian = Build(R"(<Object position="2 5 0"/>)");
    Rig().LookAt({2, 0, -4}, guardian, 1.4f);
    StepSeconds(1.5);
    EXPECT_THAT(TakeHeard(), ElementsAre("CameraLookAtCompletedEvent"));
    // The view takes in a height of 1.4 around the object, so the point half of that above it, at
    // 5 + 0.7, falls at the screen height of 1920.
    EXPECT_LT(glm::distance(Rig().WorldToScreenPoint({2, 5.7f, 0}), Vec2(540, 1920)), 1);

    Rig().LookAt({0, 0, -9}, guardian, 3);
    // Reset before a frame has passed: the completion signal must stay away for good, not just
    // come late.
    Rig().ResetLookAt();
    StepSeconds(1.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 5, -17)));
    EXPECT_EQ(Camera::Main()->FieldOfView(), 50);
}

TEST_F(CameraViewTest, ShakesAndFieldOfViewChangesComeBackToRest) {
    const SceneObject& eye = Camera::Main()->Object();
    eye.GetComponentInParent<ScreenShake>()->ShakeInOut();
    auto& lens = *eye.GetComponentInParent<FieldOfViewAnimation>();
    // The callback starts the way back, so the lens returns to 50 without a further call.
    lens.AnimateIn({0.5f, 30}, {this, [&] { lens.AnimateOut(); }});
    StepSeconds(0.5);
    EXPECT_NE(Eye(), Vec3(0, 5, -17));
    EXPECT_LT(Camera::Main()->FieldOfView(), 32);
    StepSeconds(2);
    // Compared exactly, so a shake may not leave even a small offset behind.
    EXPECT_EQ(Eye(), Vec3(0, 5, -17));
    EXPECT_EQ(Camera::Main()->FieldOfView(), 50);
}

TEST_F(CameraViewTest, AThunderclapJoltsTheFollowerAndFlashesABolt) {
    // The shake acts on Shot and the follower carries it over to Eye, so reading Eye checks both
    // components.
    const SceneObject& storm = Build(R"(<Object>
        <CamShake virtualCamera2="#Shot" LightningBolts="#Bolt"/>
        <FollowVirtualCam MyVirtualCam="#Shot" Me="#Eye"/>
        <Object name="Shot"><VirtualCamera/></Object><Object name="Eye"/><Object name="Bolt" active="false"/>
    </Object>)");
    EXPECT_TRUE(storm.GetComponent<CamShake>()->InvokeOperation("OnShakeCamera2"));
    StepSeconds(0.2);
    EXPECT_TRUE(storm.Find("Bolt")->IsActiveSelf());
    EXPECT_NE(storm.Find("Eye")->Forward(), kForward);
    StepSeconds(2);
    EXPECT_FALSE(storm.Find("Bolt")->IsActiveSelf());
    EXPECT_EQ(storm.Find("Eye")->Forward(), kForward);
}

}  // namespace
}  // namespace wf
