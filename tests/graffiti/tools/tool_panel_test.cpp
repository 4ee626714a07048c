/*
 * Plays the painting screen as a player would, through scripted taps, drags and pinches, and
 * checks what is then on the screen, which buttons take taps and where the camera stands. Most
 * checks follow a wait, because panels, hints and the camera need time to settle. Several tests
 * stop painting and start again, to see what is remembered and what is put back.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "support/game/painter_test.h"
#include "support/scene_builder.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

using ToolPanelTest = PainterTest;

// Matches the end of the name, so a button is found whatever path comes before it.
bool TakesTaps(const std::string& name) {
    return std::ranges::any_of(Sight::Touchables(), [&](const Touchable& each) { return each.Name.ends_with(name); });
}

// One short pinch leaves the second hint up and another ends it. Both hints are then stored as
// seen in the game state, so neither may return when painting starts again.
TEST_F(ToolPanelTest, HintsComeInTurnAndEndForGood) {
    StartPainting();
    Play(R"(until text "Drag a finger"
            drag 0.3 0.5 0.7 0.5 0.2
            until text "Drag with two fingers"
            pinch 0.1
            wait 1
            expect text "Drag with two fingers"
            pinch 0.1
            wait 3
            expect no-text "Drag")");
    EXPECT_THAT(GameState().GraffitiHintsSeen, testing::ElementsAre("graffiti-hint-paint", "graffiti-hint-move"));

    StopPainting();
    StartPainting();
    // Looks once a second for twenty seconds, so a hint that comes back late is caught too.
    for (int second = 0; second < 20; ++second)
        Play(R"(wait 1
                                                        expect no-text "Drag")");
}

TEST_F(ToolPanelTest, ZoomHasThreeSteps) {
    StartPainting();
    // Painting starts at the middle step, 0.5. The taps go to 1, back to 0.5, down to 0 and up
    // again; at either end the button that would go further takes no taps.
    const std::pair<std::string, float> steps[] = {
        {"ZoomInButton", 1}, {"ZoomOutButton", 0.5f}, {"ZoomOutButton", 0}, {"ZoomInButton", 0.5f}};
    for (const auto& [button, factor] : steps) {
        Play("tap " + button + "\n wait 2");
        EXPECT_EQ(Resolve<CameraStatus>().ZoomFactor, factor);
        EXPECT_EQ(TakesTaps("ZoomInButton"), factor < 1);
        EXPECT_EQ(TakesTaps("ZoomOutButton"), factor > 0);
    }
}

TEST_F(ToolPanelTest, TheTappedWallComesToTheMiddleAndTheCameraGoesBackUnlessThePlayerMovedIt) {
    // From here the bakery's wall, at x = 26, stands to the right, and would not fit on the screen at half zoom.
    Play("drag 0.4 0.6 0.7 0.6 0.5 \n wait 2");
    // Taken after the drag has settled, since this is the place the camera must return to.
    const Vec3 street = Camera::Main()->Object().Position();
    ASSERT_LT(street.x, 25);
    // Gives the wall's place as a share of the screen width, so 0.5 is the middle at any screen
    // size.
    const auto wallAcrossTheScreen = [this] {
        const Vec3 wall = Resolve<TappedPointStatus>().Wall->GetGameObject().Position();
        return Resolve<Ref<ICamera>>().Get()->WorldToScreenPoint(wall).x / Screen::Width();
    };
    StartPainting();
    EXPECT_NEAR(wallAcrossTheScreen(), 0.5f, 0.01f);
    Play("tap ZoomInButton \n wait 1");
    EXPECT_NEAR(wallAcrossTheScreen(), 0.5f, 0.01f) << "at full zoom";
    StopPainting();
    EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(street));

    StartPainting();
    // Two fingers dragged to the left move the camera right, past the wall at 26. The player has
    // now chosen a place, so leaving must keep it instead of going back to the street position.
    Play("drag2 0.6 0.5 0.4 0.5 0.3");
    const float walkedTo = Camera::Main()->Object().Position().x;
    StopPainting();
    EXPECT_NEAR(Camera::Main()->Object().Position().x, walkedTo, 0.01f);
    EXPECT_GT(walkedTo, 26.5f);
}

TEST_F(ToolPanelTest, HoldingTheSprayButtonShowsTheBrushesInsteadOfOpeningTheColors) {
    StartPainting();
    const Vec2 button = Sight::FindObject("SprayButton").Point.value();
    // The touch is posted by hand because a scripted tap would lift the finger at once. The
    // brushes show while it is held; lifting it must close them and must not count as a tap that
    // opens the colours.
    Input::PostTouchDown(0, button);
    Play("wait 1 \n expect object QuickBrushes");
    Input::PostTouchUp(0, button);
    Play("wait 1");
    EXPECT_FALSE(Sight::FindObject("QuickBrushes").Exists);
    EXPECT_FALSE(Sight::FindObject("GraffitiColorsUI").Exists);
}

TEST_F(ToolPanelTest, TheBackKeyLeavesNothingBehindWhateverIsOpen) {
    // The tag case presses enter first, and the shape case picks a stencil, so the back key is
    // also tried on panels that have moved past their first step. All cases run in the same game,
    // so leftovers of one would show in the next.
    for (const std::string opening : {"tap SprayButton", "tap BrushesButton", "tap TagsButton \n wait 1 \n key enter",
                                      "tap ShapesButton \n tap Stencils/Heart"}) {
        SCOPED_TRACE(opening);
        StartPainting();
        Play(opening + "\n wait 1 \n key back \n until state Idle \n wait 1");
        for (const char* name : {"GraffitiToolUI", "Sheet", "TagToolUI", "PlacementButtons", "ShapeStencil"})
            EXPECT_FALSE(Sight::FindObject(name).Exists) << name;
    }
}

}  // namespace
}  // namespace wf
