#include "framework/core/context.h"
#include "framework/helpers/label.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "graffiti/surface/wall.h"
#include "support/game/painter_test.h"

namespace wf {
namespace {

constexpr const char* kLaundryWall = "_guest__97fba8e4-f08f-abe5-2402-a2ca96339cc0-HighRes";

int DynamicWalls() {
    const auto& walls = *Context::Roots().front()->Resolve<Refs<IWall>>(Label::OfCurrentArea);
    int dynamic = 0;
    for (const IWall& wall : walls) dynamic += wall.IsDynamic();
    return dynamic;
}

class EntranceTest : public GameTest {
protected:
    /// Walks up to the laundry's wall in the yard and sprays a blue stroke on it.
    void SprayTheLaundryWall() {
        StartFrom("in-the-yard");
        Play(R"(until state Idle
                wait 2
                drag 0.3 0.6 0.6 0.6 1
                wait 2
                tap LaundryWall
                tap Paint
                until state Graffiti
                wait 2
                drag 0.3 0.6 0.5 0.6 0.4)");
    }

    /// The stroke is stored on disk, and no wall of the street is left paintable.
    void ExpectTheStrokeStoredAndTheWallsGivenBack() {
        const std::optional<Picture> stored = PersistentTextureHelper::LoadTexture2D(kLaundryWall);
        ASSERT_TRUE(stored);
        EXPECT_GT(CountPixels(*stored, "0000FF"), 100);
        EXPECT_EQ(DynamicWalls(), 0);
    }
};

// Checked before the game quits, since quitting stores whatever is left.
TEST_F(EntranceTest, AnEntranceTappedWhilePaintingStoresThePaintAndGivesTheWallsBack) {
    SprayTheLaundryWall();
    Play(R"(drag2 0.9 0.5 0.1 0.5 1
            drag2 0.9 0.5 0.1 0.5 1
            wait 1
            tap Out/Reach
            until state Transition
            until state Idle
            wait 1)");
    ExpectTheStrokeStoredAndTheWallsGivenBack();

    Play(R"(drag 0.2 0.6 0.8 0.6 1
            wait 2
            tap BookWall
            tap Paint
            until state Graffiti
            wait 1)");
    EXPECT_EQ(DynamicWalls(), 1) << "the bookshop's wall";
}

// The camera may still be dragged while the mode closes; the walls must not become paintable again behind the save.
TEST_F(EntranceTest, DraggingTheCameraWhileTheModeClosesLeavesNoWallPaintable) {
    SprayTheLaundryWall();
    Play(R"(key back
            drag2 0.9 0.5 0.1 0.5 0.6
            until state Idle
            wait 1)");
    ExpectTheStrokeStoredAndTheWallsGivenBack();
}

}  // namespace
}  // namespace wf
