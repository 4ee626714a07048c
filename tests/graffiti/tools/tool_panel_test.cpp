#include "gamedata/save/game_state_model.h"
#include "support/game/painter_test.h"
#include "world/camera/camera_status.h"

namespace wf {
namespace {

using ToolPanelTest = PainterTest;

bool TakesTaps(const std::string& name) {
    return std::ranges::any_of(Sight::Touchables(), [&](const Touchable& each) { return each.Name.ends_with(name); });
}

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
    for (int second = 0; second < 20; ++second)
        Play(R"(wait 1
                                                        expect no-text "Drag")");
}

TEST_F(ToolPanelTest, ZoomHasThreeSteps) {
    StartPainting();
    const std::pair<std::string, float> steps[] = {
        {"ZoomInButton", 1}, {"ZoomOutButton", 0.5f}, {"ZoomOutButton", 0}, {"ZoomInButton", 0.5f}};
    for (const auto& [button, factor] : steps) {
        Play("tap " + button + "\n wait 2");
        EXPECT_EQ(Resolve<CameraStatus>().ZoomFactor, factor);
        EXPECT_EQ(TakesTaps("ZoomInButton"), factor < 1);
        EXPECT_EQ(TakesTaps("ZoomOutButton"), factor > 0);
    }
}

TEST_F(ToolPanelTest, HoldingTheSprayButtonShowsTheBrushesInsteadOfOpeningTheColors) {
    StartPainting();
    const Vec2 button = Sight::FindObject("SprayButton").Point.value();
    Input::PostTouchDown(0, button);
    Play("wait 1 \n expect object QuickBrushes");
    Input::PostTouchUp(0, button);
    Play("wait 1");
    EXPECT_FALSE(Sight::FindObject("QuickBrushes").Exists);
    EXPECT_FALSE(Sight::FindObject("GraffitiColorsUI").Exists);
}

TEST_F(ToolPanelTest, TheBackKeyLeavesNothingBehindWhateverIsOpen) {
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
