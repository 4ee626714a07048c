#include <cmath>
#include <cstdlib>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_commands.h"
#include "phone/camera/photo_camera.h"
#include "phone/camera/post_process_volume_view.h"
#include "phone/camera/take_photo_context.h"
#include "phone/camera/take_photo_signals.h"
#include "phone/camera/take_photo_ui.h"
#include "phone/camera/take_photo_ui_view.h"
#include "phone/frame/phone_status.h"
#include "phone/frame/phone_ui.h"
#include "phone/photohunts/photo_hunt_location.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The phone's frame as far as the camera page needs it: it takes the page and remembers its title and close button.
class StandInPhoneUI : public View, public IPhoneUI {
public:
    // Publishes the view through the shared reference, which is where the camera page and the
    // Frame helper find it.
    void Initialize() override { phoneUIRef->Set(this); }
    void PopoutAndDestroy() override { Destroy(); }

    void SetTitle(const std::string& value) override { Title = value; }
    void SetContent(SceneObject& content) override { content.SetParent(&Object()); }
    void ShowBackgroundLoadingOverlay() override {}
    void ShowNavigationButtons(bool, bool, bool) override {}
    void HideBackgroundLoadingOverlay() override {}
    void ShowLoadingOverlay() override {}
    void SetNewLikeAmount(int) override {}
    void SetNewPhotoHuntIndicatorVisible(bool) override {}
    void HideLoadingOverlay() override {}
    void EnableButtons() override {}
    void DisableButtons() override {}
    void ShowCloseButton() override { CloseButtonShown = true; }
    void HideCloseButton() override { CloseButtonShown = false; }
    void ShowLoadFeedRetryButton() override {}
    void HideLoadFeedRetryButton() override {}
    void SetHospitalButtonVisible(bool) override {}
    bool IsShowingLoadingOverlay() const override { return false; }

    std::string Title;
    // Starts out shown, so that the page's hiding it on entry and bringing it back on leaving can
    // both be seen.
    bool CloseButtonShown = true;

private:
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
};

WF_COMPONENT(StandInPhoneUI);

/// Binds what a visit of the phone binds for the states below it, and shows the stand-in frame.
class StandInPhoneContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<PhoneStatus>();
        Bind<Ref<IPhoneUI>>();
        Bind<PhotoHuntLocationStatus>();
        // The frame is created on entry, after the bindings above exist, because the view has the
        // reference injected.
        On<EnterContextSignal>().Do<InstantiateViewToCanvasLayerCommand>("Test/StandInPhoneUI", CanvasLayer::Window);
    }
};

class TakePhotoTest : public StreetTest {
public:
    void Open() {
        // The layout has to be registered before the phone context is entered, as entering it
        // loads the layout by this name.
        Resources::Provide("Test/StandInPhoneUI.xml",
                           "<Rect name='StandInPhone' anchor='center' size='900 1400'><StandInPhoneUI/></Rect>");
        Play("include steps/first-start.steps \n wait 1");
        Root().SetContextState<StandInPhoneContext>();
        Play("wait 0.2");
        // Taken before the camera opens, as the baseline for finding render textures that outlive
        // the page.
        renderTexturesBefore = RenderTexture::Live().size();
        Phone().SetContextState<TakePhotoContext>();
        Play("until object TakePhotoUI \n wait 0.5");
        Camera().Resolve<PhonePhotoTakenEvent>()->AddListener(&listener, [this] { ++photosTaken; });
    }

    static Context& Phone() { return static_cast<Context&>(*Root().State()); }
    static Context& Camera() { return static_cast<Context&>(*Phone().State()); }
    static PhoneStatus& Status() { return *Phone().Resolve<PhoneStatus>(); }
    static StandInPhoneUI& Frame() { return dynamic_cast<StandInPhoneUI&>(*Phone().Resolve<Ref<IPhoneUI>>()->Live()); }
    // Usable only while the page is open; a view of another type would make the cast throw.
    static TakePhotoUIView& Screen() {
        return dynamic_cast<TakePhotoUIView&>(*Camera().Resolve<Ref<ITakePhotoUI>>()->Live());
    }
    static PhotoCamera& Lens() { return *Screen().GetPhotoCamera(); }
    static float Yaw() {
        // Uses the local rotation, so the direction the lens's parent faces does not enter into
        // the angle.
        const Vec3 forward = Lens().GetCamera().Object().LocalRotation() * kForward;
        // Zero along +z and positive towards +x: a forward of (-0.5, 0, 0.866) gives -30 degrees.
        return std::atan2(forward.x, forward.z) * kRadToDeg;
    }

    Owner listener;
    int photosTaken = 0;
    size_t renderTexturesBefore = 0;
};

TEST_F(TakePhotoTest, EnteringShowsThePicturePageAndLeavingPutsEverythingBack) {
    Open();
    EXPECT_EQ(Frame().Title, "Camera");
    EXPECT_FALSE(Frame().CloseButtonShown);
    EXPECT_EQ(Screen().Object().Parent().Get(), &Frame().Object());
    // Only the phone's camera grades, and only while its page lives.
    ASSERT_TRUE(PostProcessVolume::Active());
    // Camera is qualified because the fixture's own Camera() hides the class name here.
    EXPECT_FALSE(wf::Camera::Main()->TakesPostProcessing());
    EXPECT_EQ(PostProcessVolumeView::InScene()->ProfileCount(), 3);
    EXPECT_EQ(Lens().GetRenderTexture()->Size(), Vec2(512));

    Player().Screenshot();
    // At least two more than before: the live picture and its ungraded source.
    EXPECT_GT(RenderTexture::Live().size(), renderTexturesBefore + 1);
    // Only the camera's context is removed. The phone's stays, so Frame() can still be asked about
    // the close button afterwards.
    Phone().State()->Remove(true);
    Play("wait 0.2 \n expect no-object TakePhotoUI \n expect no-object PhotoCamera");
    EXPECT_TRUE(Frame().CloseButtonShown);
    EXPECT_FALSE(PostProcessVolume::Active());
    // The live picture and the one it is graded from go with the page.
    EXPECT_EQ(RenderTexture::Live().size(), renderTexturesBefore);
}

TEST_F(TakePhotoTest, TheFingersFrameThePicture) {
    Open();
    // Dragging right over half the screen turns the view by the whole range to the left, and no further.
    Play("drag 0.3 0.5 0.85 0.5 0.5");
    // The drag covers 0.55 of the width, and half of it already spans the range, so the input
    // stops at -1.
    EXPECT_EQ(Lens().LookAroundInput().x, -1);
    EXPECT_NEAR(Yaw(), -30, 0.01);
    Play("drag 0.3 0.5 0.6 0.5 0.3");
    EXPECT_NEAR(Yaw(), -30, 0.01);
    Play("drag 0.6 0.5 0.35 0.5 0.3");
    // The overshoot is not stored up. The drags to the right add up to 0.85 of the width, and
    // taking 0.25 off would leave 0.6, still past the limit of 0.5; the view turns back at once
    // all the same.
    EXPECT_GT(Yaw(), -30);

    const float wide = Lens().GetCamera().FieldOfView();
    Play("pinch 0.2");
    // A pinch narrows the angle by its length in pixels divided by 20: on a screen 1000 wide, 0.2
    // makes 200 pixels and 10 degrees.
    EXPECT_NEAR(Lens().GetCamera().FieldOfView(), wide - 0.2f * Screen::Width() / 20, 0.01);
    Play("pinch 2");
    EXPECT_EQ(Lens().GetCamera().FieldOfView(), PhotoCamera::MIN_FOV);
    // The zoom factor is 0 at the narrowest angle, so it grows as the view widens.
    EXPECT_EQ(Lens().NormalizedZoomFactor(), 0);
    Play("pinch -3");
    EXPECT_EQ(Lens().GetCamera().FieldOfView(), PhotoCamera::MAX_FOV);

    // The picture turns with the fingers, a step at a time.
    Play("twist 20 \n wait 0.3");
    // Steps are 15 degrees: a twist of 20 completes one, and the remaining 5 do not show.
    EXPECT_EQ(Lens().RollDegrees(), -15);
    Play("tap TurnLeft \n tap TurnLeft \n wait 0.3");
    // Two steps to the left from -15 pass through 0 and end at 15.
    EXPECT_EQ(Lens().RollDegrees(), 15);
    // Measured on the object itself, since RollDegrees could report a roll the picture never
    // received. An up vector leaning towards -x counts as positive.
    const Vec3 up = Lens().Object().Rotation() * kUp;
    EXPECT_NEAR(std::atan2(-up.x, up.y) * kRadToDeg, 15, 0.5);

    // With a mouse: Shift and the wheel roll, the wheel alone zooms.
    Input::PostWheel(2, true);
    Play("wait 0.3");
    // The wheel with Shift takes the roll one step down, from 15 to 0.
    EXPECT_EQ(Lens().RollDegrees(), 0);
    Input::PostWheel(1);
    Play("wait 0.1");
    // The last pinch left the angle at its maximum, so any zooming in shows as a smaller value.
    EXPECT_LT(Lens().GetCamera().FieldOfView(), PhotoCamera::MAX_FOV);
}

TEST_F(TakePhotoTest, FiltersGoRoundAndNameThemselves) {
    Open();
    const Ptr<PostProcessVolumeView> volume = PostProcessVolumeView::InScene();
    EXPECT_EQ(volume->FilterName(), "phone-filter-daylight");
    Play("tap Filter \n wait 0.5 \n expect text \"Golden hour\" \n wait 2 \n expect no-text \"Golden hour\"");
    Play("tap Filter \n wait 0.5 \n expect text \"Ink and paper\"");
    EXPECT_EQ(PostProcessVolume::Active()->Profile()->Name(), "phone-filter-ink");
    Play("tap Filter \n wait 0.5 \n expect text \"Daylight\"");
    // With three profiles the third tap wraps round: 0, 1, 2 and back to 0.
    EXPECT_EQ(volume->ProfileIndex(), 0);
}

/// The share of pixels that ink on paper cannot make, whatever the shade and the vignette: its green and blue keep to
/// the ink's and the paper's proportions to the red.
float ShareOffInkAndPaper(const Picture& photo) {
    int off = 0;
    for (const Pixel& pixel : photo.Pixels()) {
        // In dark pixels rounding distorts the ratios, as one level in 20 is already 5 percent,
        // and a red of 0 could not be divided by. They count as matching but stay in the total.
        if (pixel.R < 24) continue;
        const float green = static_cast<float>(pixel.G) / pixel.R;
        const float blue = static_cast<float>(pixel.B) / pixel.R;
        // For example (200, 190, 180) gives 0.95 and 0.9 and fits, while (100, 150, 200) gives a
        // green ratio of 1.5 and does not.
        if (green < 0.88f || green > 1.02f || blue < 0.84f || blue > 1.8f) ++off;
    }
    return static_cast<float>(off) / static_cast<float>(photo.Pixels().size());
}

TEST_F(TakePhotoTest, TheShutterPutsTheGradedPictureIntoThePost) {
    Open();
    // Starts without a post, so the shutter has to create one itself.
    Status().PostBeingMade.reset();
    Play("tap Shutter \n wait 0.5");
    EXPECT_EQ(photosTaken, 1);
    ASSERT_TRUE(Status().PostBeingMade && Status().PostBeingMade->PhotoTexture);
    const auto post = Status().PostBeingMade;
    // A copy, because the next shot replaces the picture held by this same post.
    const Picture daylight = post->PhotoTexture->GetPicture();
    ASSERT_EQ(daylight.Width(), 512);
    ASSERT_EQ(daylight.Height(), 512);
    // Shows that the measure can tell the filters apart; without it the low share expected of the
    // ink picture would prove little.
    EXPECT_GT(ShareOffInkAndPaper(daylight), 0.2f);

    // A second press replaces the picture of the same post.
    Play("tap Filter \n tap Filter \n wait 0.5 \n tap Shutter \n wait 0.5");
    EXPECT_EQ(photosTaken, 2);
    EXPECT_EQ(Status().PostBeingMade, post);
    const Picture& ink = post->PhotoTexture->GetPicture();
    EXPECT_LT(ShareOffInkAndPaper(ink), 0.01f);
    EXPECT_FALSE(ink.EncodeJpeg(75).empty());
}

TEST_F(TakePhotoTest, TheHuntIndicatorMarksOnlyAPlaceInFrontOfTheCamera) {
    Open();
    SceneObject& indicator = *Screen().Object().Find("Frame/Picture/HuntIndicator");
    const SceneObject& lens = Lens().GetCamera().Object();
    const Vec3 ahead = lens.Position() + lens.Forward() * 8.f;
    Screen().SetPhotoHuntIndicatorPosition(ahead);
    // A position alone does not bring up the indicator; it has to be made visible as well.
    EXPECT_FALSE(indicator.IsActiveSelf());

    Screen().SetPhotoHuntIndicatorVisible(true);
    Screen().SetPhotoHuntIndicatorPosition(ahead);
    EXPECT_TRUE(indicator.IsActiveSelf());
    // The middle of the picture.
    const Vec2 picture = RectTransform::Of(*indicator.Parent())->Size();
    // Straight ahead lands at half the picture's size, so in a picture of 600 by 600 the indicator
    // sits at (300, 300), give or take one unit.
    EXPECT_LT(glm::distance(RectTransform::Of(indicator)->AnchoredPosition(), picture / 2.f), 1.f);

    // A point behind the lens can still project into the picture, mirrored through the centre, so
    // it has to be hidden by its depth even though the indicator is switched on.
    Screen().SetPhotoHuntIndicatorPosition(lens.Position() - lens.Forward() * 8.f);
    EXPECT_FALSE(indicator.IsActiveSelf());
}

}  // namespace
}  // namespace wf
