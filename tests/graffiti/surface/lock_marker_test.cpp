/*
 * Builds a shared wall in a small context and checks its padlock and its invitation to paint.
 * Locking and letting go start an animation of the marker's size, so the tests let time pass
 * before they look at it. The invitation is read from the wall's material and depends on three
 * things together: what was last asked for, whether the wall is held, and whether it bears paint.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/core/context.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/graffiti_bindings.h"
#include "graffiti/surface/wall.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

class WallsRoot : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindGameData(*this);
        BindGraffiti(*this);
    }
};

/// A shared wall whose padlock shows while another player paints it.
class LockMarkerTest : public EngineTest {
public:
    // The save gets the lock before the wall is built and added, so that the wall finds it from
    // the start. The lock is stored under gallery, the id given to the wall.
    void Start(bool lockedInTheSave) {
        root->Initialize(false);
        auto gameState = std::make_shared<GameStateModel>();
        gameState->SharedWallModel.SetSessionId("gallery", "ABCD");
        gameState->SharedWallModel.SetWallLock("gallery", lockedInTheSave);
        root->Resolve<Ref<GameStateModel>>()->Set(gameState);
        SceneObject& object = Build(R"(<Use template="Graffiti/Wall" id="gallery" shared="true"/>)");
        wall = object.GetComponent<IWall>();
        root->AddView(dynamic_cast<View*>(wall), false);
        marker = object.Find("LockMarker");
        ASSERT_TRUE(marker);
        if (const Ptr<Renderer> renderer = object.Find("Surface")->GetComponent<Renderer>()) surface = &*renderer;
        ASSERT_TRUE(surface);
    }

    /// As the player sees it: there and of some size, or away.
    bool Shows() const { return marker->IsActiveInHierarchy() && marker->LocalScale().x > 0; }
    // Read from the material the surface is drawn with, so it tests what the shader is told and
    // not a flag inside the wall.
    bool Invites() const { return surface->SharedMaterial()->GetInt("_ShowPaintIndicator") != 0; }

    const std::shared_ptr<Context> root = std::make_shared<WallsRoot>();
    IWall* wall = nullptr;
    SceneObject* marker = nullptr;
    Renderer* surface = nullptr;
};

TEST_F(LockMarkerTest, IsAwayUntilLockedAndGoesWhenLetGo) {
    Start(false);
    EXPECT_FALSE(marker->IsActiveInHierarchy()) << "a marker at no size is not left to be drawn";

    wall->SetLockedState(true);
    StepSeconds(1);
    EXPECT_TRUE(Shows());
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1);

    wall->SetLockedState(false);
    StepSeconds(1);
    EXPECT_FALSE(marker->IsActiveInHierarchy());
}

TEST_F(LockMarkerTest, ALockAgainWhileItShrinksKeepsItShowing) {
    Start(false);
    wall->SetLockedState(true);
    StepSeconds(1);
    wall->SetLockedState(false);
    // Long enough for the shrinking to begin but not to finish. The full second after the new lock
    // gives a leftover ending of it time to do harm.
    StepSeconds(0.1);
    wall->SetLockedState(true);
    StepSeconds(1);
    EXPECT_TRUE(Shows()) << "the shrinking that was cut short does not put it away";
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1);
}

TEST_F(LockMarkerTest, ShowsAtOnceForALockInTheSave) {
    Start(true);
    // A single frame, where the other tests wait a second: a lock from the save must not show
    // late.
    Step();
    EXPECT_TRUE(Shows());
}

TEST_F(LockMarkerTest, AHeldWallDoesNotInvitePaintUntilItIsLetGo) {
    Start(false);
    wall->ShowPaintIndicator(true);
    EXPECT_TRUE(Invites());
    wall->SetLockedState(true);
    EXPECT_FALSE(Invites());
    wall->ShowPaintIndicator(true);
    EXPECT_FALSE(Invites()) << "the walls' commands ask again while it is held";
    wall->SetLockedState(false);
    // The request outlasts the lock, so letting go brings the invitation back without another
    // call.
    EXPECT_TRUE(Invites());

    // Now the last request is not to invite, and a lock that comes and goes must not turn that
    // round.
    wall->ShowPaintIndicator(false);
    wall->SetLockedState(true);
    wall->SetLockedState(false);
    EXPECT_FALSE(Invites()) << "a wall already painted is not invited again";
}

TEST_F(LockMarkerTest, InvitesPaintOnlyWhileTheWallHoldsNone) {
    Start(false);
    // One plain colour throughout: blue stands for paint, black for a bare wall.
    const auto picture = [](Pixel fill) { return std::make_shared<Texture>(Picture(64, 64, fill)); };
    wall->ShowPaintIndicator(true);
    EXPECT_TRUE(Invites());
    wall->OverwritePaint("ben", picture(Pixel{0, 0, 255, 255}), picture(Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(Invites()) << "another player's paint came onto a wall that this player never painted";
    wall->ShowPaintIndicator(true);
    EXPECT_FALSE(Invites()) << "the walls' commands ask again on coming back to the street";
    // Nobody asks again before the check: the earlier request still stands and takes effect once
    // the paint is gone.
    wall->OverwritePaint("ben", picture(kBlackPixel), picture(kBlackPixel));
    EXPECT_TRUE(Invites()) << "a shared wall that is still bare";
}

}  // namespace
}  // namespace wf
