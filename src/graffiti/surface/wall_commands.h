#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/core/command.h"
#include "framework/helpers/label.h"

// When paint is in memory, at which resolution, when it can be changed and when it is stored.
namespace wf {

class ICamera;
class IWall;
struct BlockStatus;
struct GameStateModel;
struct LoginModel;
struct TappedPointStatus;

/// Base of the commands that visit the walls of the current area.
template <class... Parameters>
class CurrentAreaWallsCommand : public CommandWith<Parameters...> {
protected:
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};
};

/// Whether the camera has the wall in view and sees its face.
bool IsFacingWall(const ICamera& camera, const IWall& wall);

class UpdateWallsOfCurrentAreaRefsCommand : public CurrentAreaWallsCommand<> {
    Inject<Refs<IWall>> allWalls{this, "allWalls"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class LoadLocalWallPaintCommand : public Command {
    Inject<Refs<IWall>> walls{this, "walls"};
    Inject<Ref<LoginModel>> loginRef{this, "loginRef"};

    void Execute() override;
};

class UnloadWallPaintCommand : public Command {
    Inject<Refs<IWall>> walls{this, "walls"};

    void Execute() override;
};

/// Stores the paint of the walls that changed in the background, and ends when every store has, whether or not it
/// succeeded. A wall that could not be stored stays dirty and is tried again next time.
class SavePaintOfWallsInCurrentAreaCommand : public CurrentAreaWallsCommand<> {
    Inject<Ref<LoginModel>> loginRef{this, "loginRef"};

    void ExecuteOverTime() override { StartRoutine(SaveAndWait()); }
    Routine SaveAndWait();
};

/// For quitting: stores every dirty wall, whatever state it is in.
class SavePaintOfDirtyWallsCommand : public Command {
    Inject<Refs<IWall>> walls{this, "walls"};
    Inject<Ref<LoginModel>> loginRef{this, "loginRef"};

    void Execute() override;
};

class SetCurrentAreaWallsResolutionModeCommand : public CurrentAreaWallsCommand<bool> {
    Inject<Ref<LoginModel>> loginRef{this, "loginRef"};

    void Execute(bool useHighResolution) override;
};

/// Makes the walls that the camera faces dynamic, or all of them static.
class SetCurrentAreaWallsDynamicCommand : public CurrentAreaWallsCommand<bool> {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute(bool isDynamic) override;
};

/// Walls that have left the view give their places to those that have come into it.
class UpdateCurrentAreaWallsDynamicCommand : public CurrentAreaWallsCommand<> {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

class SetPaintEmissionBasedOnPhaseCommand : public Command {
    Inject<Refs<IWall>> walls{this, "walls"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class SetMaskEnabledForWallsOfCurrentAreaCommand : public CurrentAreaWallsCommand<bool> {
    void Execute(bool isEnabled) override;
};

/// A wall that has been painted never shows the invitation.
class SetCurrentAreaWallPaintIndicatorCommand : public CurrentAreaWallsCommand<bool> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(bool show) override;
};

/// The walls of collected pages show their marker until they are painted; other walls are left as they are.
class UpdatePageWallVisualCommand : public CurrentAreaWallsCommand<bool> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(bool show) override;
};

/// Every dynamic wall counts, whether or not the paint reaches it.
class MarkDynamicWallsAsPaintedCommand : public CurrentAreaWallsCommand<> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class ProcessPaintTriggersCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

class AbortIfWallIsNotInAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<Handle<IWall>> wall{this, "wall"};

    void Execute() override;
};

/// Goes on only where no wall may be painted yet: the current area has none of its own.
class AbortIfCurrentAreaHasWallsCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

/// Aborts when nothing lies under the tap.
class SetTappedPointInfoCommand : public Command {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    InjectParameter<Vec2> screenPosition{this, "screenPosition"};
    InjectParameter<Handle<IWall>> wall{this, "wall"};

    void Execute() override;
};

}  // namespace wf
