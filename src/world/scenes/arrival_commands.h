/*
 * Declares the steps that a load sequence strings together, all built on one base that gives them
 * the game state, the statuses and the block. They pass data to each other only through those
 * shared objects, so their order in the sequence matters: check an id, save it, resolve it, then
 * place the camera.
 */
#pragma once

#include "framework/core/command.h"

// Where the player stands after a scene load: in the area that was asked for, else in the saved one, else where the
// block begins.
namespace wf {

class IArea;
class IBlock;
struct BlockStatus;
struct BlockToLoadArrivalAreaStatus;
struct CameraStatus;
struct GameStateModel;

// Injects everything the steps share, so that a derived command needs only its Execute().
class ArrivalCommand : public Command {
protected:
    GameStateModel& GameState() const { return *gameStateModelRef->Get(); }
    /// The area that the game state names, or null when the loaded block has no such area.
    Ptr<IArea> SavedArea() const;
    // True once the logic scene of the game state is in the visited list; the scene being loaded
    // doesn't count by itself.
    bool IsSceneVisited() const;

    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    // An empty Id means that no particular area was asked for.
    Inject<BlockToLoadArrivalAreaStatus> blockToLoadArrivalAreaStatus{this, "blockToLoadArrivalAreaStatus"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    Inject<Refs<IArea>> areaRefs{this, "areaRefs"};
    Inject<Ref<IBlock>> blockRef{this, "blockRef"};

private:
    // Private, so derived commands reach the model through GameState(), which needs the model to
    // be loaded.
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
};

class AbortIfBlockToLoadArrivalAreaStatusIdIsNullCommand : public ArrivalCommand {
    void Execute() override;
};

class AbortIfBlockToLoadArrivalAreaStatusIdIsNotNullCommand : public ArrivalCommand {
    void Execute() override;
};

// Looks among the registered areas, so it gives a useful answer only after the block's scene has
// loaded.
class AbortIfBlockToLoadArrivalAreaStatusIdDoesNotExistInBlockCommand : public ArrivalCommand {
    void Execute() override;
};

class AbortIfCurrentAreaIdExistsInBlockCommand : public ArrivalCommand {
    void Execute() override;
};

class AbortIfCurrentAreaIdDoesNotExistsInBlockCommand : public ArrivalCommand {
    void Execute() override;
};

class AbortIfCurrentBlockIsAlreadyVisitedCommand : public ArrivalCommand {
    void Execute() override;
};

class AbortIfCurrentBlockIsNotAlreadyVisitedCommand : public ArrivalCommand {
    void Execute() override;
};

// Reads the current area, so that must have been resolved first.
class AbortIfAreaPreventsBlockVisitCommand : public ArrivalCommand {
    void Execute() override;
};

class SetGameStateModelCurrentAreaIdToBlockToLoadAreaStatusIdCommand : public ArrivalCommand {
    void Execute() override;
};

class SetGameStateModelCurrentAreaIdToBlockOpeningAreaIDCommand : public ArrivalCommand {
    void Execute() override;
};

class SetGameStateModelCurrentAreaIdToBlockStartAreaIDCommand : public ArrivalCommand {
    void Execute() override;
};

class SetCameraTargetStrafeToCurrentAreaStartProgressCommand : public ArrivalCommand {
    void Execute() override;
};

class SetCameraTargetStrafeToStartAreaStartProgressCommand : public ArrivalCommand {
    void Execute() override;
};

class SetCameraTargetStrafeToGameStateCommand : public ArrivalCommand {
    void Execute() override;
};

class SetBlockStatusBlockFromGameStateCommand : public ArrivalCommand {
    void Execute() override;
};

// Stores null when the saved id has no match in the loaded block.
class SetBlockStatusCurrentAreaToGameStateModelCurrentAreaIdCommand : public ArrivalCommand {
    void Execute() override;
};

// Clears the request once it has been used, or the next load would arrive there again.
class ResetBlockToLoadArrivalAreaStatusIdCommand : public ArrivalCommand {
    void Execute() override;
};

}  // namespace wf
