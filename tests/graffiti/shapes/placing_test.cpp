/*
 * Places stencils, stickers and tags on a wall by touch, mouse and wheel, and checks where they
 * end up and what paint they leave. The fixture starts painting before each test. A test then
 * selects a shape, handles it, and either measures the selection in the world and on the screen or
 * compares the silhouette of the finished wall with the shape's own picture.
 */
#include "engine/platform/screen.h"
#include "framework/core/ref.h"
#include "framework/helpers/label.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/shapes/stencil.h"
#include "support/game/painter_test.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

class PlacingTest : public PainterTest {
public:
    void SetUp() override {
        PainterTest::SetUp();
        StartPainting();
    }

    // Null when nothing is selected, which several tests rely on.
    Ptr<ITransformable> Selected() { return Resolve<Ref<ITransformable>>(Label::Selected).Live(); }
    Vec2 OnScreen(Vec3 point) { return Resolve<Ref<ICamera>>().Live()->WorldToScreenPoint(point); }

    /// The selection's top edge, from left to right.
    Vec3 TopEdge() {
        // The difference is a vector: its x is the width only while the shape is not turned, its
        // length is the width at any angle, and its direction tells the turn.
        const auto corners = Selected()->GetOuterPositions();
        return corners[1] - corners[0];
    }

    // The waits let the game play frames between press, move and release, so that it sees a drag
    // and not one jump.
    void DragWithRightButton(Vec2 by) {
        const Vec2 start = Screen::Size() * Vec2(0.25f, 0.6f);
        Input::PostTouchDown(Input::kRightButtonTouchId, start);
        Play("wait 0.1");
        Input::PostTouchMove(Input::kRightButtonTouchId, start + by);
        Play("wait 0.1");
        Input::PostTouchUp(Input::kRightButtonTouchId, start + by);
        Play("wait 0.5");
    }

    void TurnWheel(float notches, bool shifted) {
        Input::PostWheel(notches, shifted);
        Play("wait 0.1");
    }
};

TEST_F(PlacingTest, AStencilLetsExactlyItsShapeThrough) {
    Play("tap ShapesButton \n tap Stencils/Arrow \n wait 1");
    CoverWall();
    const Silhouette paint(StopPainting());
    EXPECT_GT(paint.Likeness(SilhouetteOf("StencilShapes/FreeShapes/Arrow")), 0.97f);
}

TEST_F(PlacingTest, PaintFlowsFreelyOnceTheStencilIsDeleted) {
    Play("tap ShapesButton \n tap Stencils/Heart \n tap DeleteButton \n wait 1");
    CoverWall();
    const Picture wall = StopPainting();
    EXPECT_GT(CountPixels(wall, "0000FF"), wall.Width() * wall.Height() * 3 / 4);
}

TEST_F(PlacingTest, AStickerIsStampedInItsOwnColorsAsOneStroke) {
    // One undo must take away the whole cactus, or its remains would spoil the likeness to the
    // pigeon. The second visit needs no tap on StickersTab because the drawer opens on the tab it
    // was left on.
    Play(R"(tap ShapesButton
            tap StickersTab
            tap Stickers/Cactus
            tap PlaceButton
            tap UndoButton
            tap ShapesButton
            tap Stickers/Pigeon
            tap PlaceButton
            wait 1)");
    EXPECT_FALSE(Selected());

    const Silhouette paint(StopPainting());
    const Silhouette pigeon = SilhouetteOf("Stickers/FreeStickers/Pigeon");
    EXPECT_GT(paint.Likeness(pigeon), 0.97f);
    EXPECT_EQ(paint.ColorAt({0.55f, 0.3f}), pigeon.ColorAt({0.55f, 0.3f}));
    EXPECT_THAT(GameState().WallsPaintedIds, testing::SizeIs(1));
}

TEST_F(PlacingTest, TheWelcomeStickerIsGivenOnceAndLosesItsMarkOnceSeen) {
    Play(R"(expect object ShapesButton/NewMark
            tap ShapesButton
            tap StickersTab
            wait 1
            drag 0.8 0.1 0.2 0.1 0.2
            wait 1
            expect object Sticker002/NewMark
            tap Sticker001
            wait 1)");
    EXPECT_FALSE(Selected()) << "a locked sticker";

    Play("tap Sticker002 \n wait 1");
    EXPECT_FALSE(Sight::FindObject("ShapesButton/NewMark").Exists);

    // The drawer opens on the same tab and page.
    StopPainting();
    StartPainting();
    Play("tap ShapesButton \n tap Sticker002");
    ASSERT_THAT(GameState().UnlockedStickers, testing::SizeIs(1));
    EXPECT_TRUE(GameState().UnlockedStickers[0].IsUsed);
}

TEST_F(PlacingTest, ATypedTagReadsTheRightWayRoundInTheChosenFont) {
    Play(R"(tap TagsButton
            tap Font2
            type "l"
            tap OkButton
            wait 1)");
    CoverWall();

    // Only the poster font has nothing but capitals.
    const Silhouette letter(StopPainting());
    // The typed l comes out as a capital L, with y counted from the bottom: a stem on the left and
    // a foot to the right. Mirrored or upside down, it would cover the top right corner.
    EXPECT_TRUE(letter.Covers({0.15f, 0.9f}));
    EXPECT_TRUE(letter.Covers({0.15f, 0.05f}));
    EXPECT_TRUE(letter.Covers({0.9f, 0.05f}));
    EXPECT_FALSE(letter.Covers({0.9f, 0.9f}));
    EXPECT_FALSE(letter.Covers({0.7f, 0.5f}));
}

TEST_F(PlacingTest, OnlyWordsMakeATag) {
    Play("tap TagsButton \n wait 1 \n type \"gone\" \n tap CancelButton");
    // Text of nothing but spaces counts as no text, even when confirmed.
    Play("tap TagsButton \n wait 1 \n type \"  \" \n tap OkButton \n wait 1");
    EXPECT_FALSE(Selected());

    Play("tap TagsButton \n tap \"hope\" \n wait 1");
    ASSERT_TRUE(Selected());
    EXPECT_GT(TopEdge().x, 1);
    EXPECT_FALSE(Sight::FindObject("TagToolUI").Exists);
}

TEST_F(PlacingTest, TheMouseMovesScalesAndTurnsAStencilAndOtherwiseTheCamera) {
    Play("tap ShapesButton \n tap Stencils/Arrow \n wait 1");
    const Vec3 start = Selected()->WorldPosition();
    const Vec2 startOnScreen = OnScreen(start);
    const float width = TopEdge().x;

    const Vec2 drag(80, -50);
    DragWithRightButton(drag);
    // The stencil follows the pointer pixel for pixel, to within one pixel, and keeps its depth.
    EXPECT_LT(glm::distance(OnScreen(Selected()->WorldPosition()), startOnScreen + drag), 1);
    EXPECT_NEAR(Selected()->WorldPosition().z, start.z, 0.001f);
    // The old world position still falls on the same pixel, so it was the stencil that moved and
    // not the view.
    EXPECT_LT(glm::distance(OnScreen(start), startOnScreen), 0.1f) << "the camera has moved";

    TurnWheel(5, false);
    EXPECT_NEAR(TopEdge().x, 1.5f * width, 0.01f);
    // Far more notches than it takes to shrink it away: the size must stop at a lower bound and
    // not reach zero or turn negative.
    TurnWheel(-100, false);
    EXPECT_GT(TopEdge().x, 0.1f * width);

    TurnWheel(12, true);
    // Normalized because the wheel has changed the size before. Twelve shifted notches make 90
    // degrees, where the top edge points straight up.
    EXPECT_NEAR(glm::normalize(TopEdge()).y, 1, 0.001f) << "a quarter turn anticlockwise";

    Play("tap DeleteButton \n wait 1");
    DragWithRightButton(drag);
    // With nothing selected, the same drag moves the camera, so the old point shifts on the
    // screen.
    EXPECT_GT(OnScreen(start).x, startOnScreen.x + 10);
}

TEST_F(PlacingTest, TwoFingersScaleAndTurnAStickerWithoutPainting) {
    Play("tap ShapesButton \n tap StickersTab \n tap Stickers/Cactus \n wait 1");
    const float width = TopEdge().x;
    Play("pinch 0.15 \n twist 30 \n wait 1");
    // Measured by length, since the edge is turned as well. A turn of 30 degrees gives its
    // direction a y of sin 30 = 0.5.
    EXPECT_NEAR(glm::length(TopEdge()), 1.5f * width, 0.02f);
    EXPECT_NEAR(glm::normalize(TopEdge()).y, 0.5f, 0.01f);
    EXPECT_EQ(CountPixels(StopPainting(), "0000FF"), 0);
}

}  // namespace
}  // namespace wf
