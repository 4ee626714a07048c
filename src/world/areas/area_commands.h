#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/i_context.h"
#include "framework/helpers/command_condition.h"
#include "world/areas/area_signals.h"

// Asking to move on: to the next area, or to another block.
namespace wf {

struct BlockStatus;
struct GameStateModel;

enum class Direction { Backward, Forward };

// An obstructed transition counts as none.
class AbortIfNoLeftTransitionExistsCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class AbortIfNoRightTransitionExistsCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class DispatchRequestMoveToAdjacentAreaCommand : public CommandWith<Direction> {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<RequestMoveToAdjacentAreaEvent> requestMoveToAdjacentAreaEvent{this, "requestMoveToAdjacentAreaEvent"};

    void Execute(Direction direction) override;
};

class RequestMoveToAdjacentAreaCommand : public Command {
    Inject<MoveToAreaRequestEvent> moveToAreaRequest{this, "moveToAreaRequest"};
    InjectParameter<Handle<AreaTransition>> transition{this, "transition"};

    void Execute() override;
};

class AbortIfAreaHasAutoTransistionCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// After the area's delay, and only if the player is still in it and in the state that asked: the current area stays
/// the same while another scene loads, and a move then would take the place of that load.
class RequestMoveToAutoTransitionAreaIfNeededCommand : public Command {
    Inject<MoveToAreaRequestEvent> moveToAreaRequest{this, "moveToAreaRequest"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<IContext> context{this, "context"};

    void ExecuteOverTime() override;
    Routine MoveOnAfterDelay();
};

class AbortIfAreaHasNoAutoBlockSwitchCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// After the area's delay, whatever the state is by then.
class DispatchRequestBlockOfAreaAutoSwitchCommand : public Command {
    Inject<RequestBlockSwitchEvent> requestBlockSwitchEvent{this, "requestBlockSwitchEvent"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void ExecuteOverTime() override;
    Routine SwitchAfterDelay();
};

class SetGameStateBlockCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    InjectParameter<std::string> block{this, "block"};

    void Execute() override;
};

/// Compares exactly, as the game state spells the block.
class AbortIfBlockIsCurrentBlockCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    InjectParameter<std::string> block{this, "block"};

    void Execute() override;
};

class SetGameStateBlockToCommand : public CommandWith<std::string> {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute(const std::string& block) override;
};

/// Announces a group once, when the player settles in it.
class DispatchAreaGroupEnteredEventIfNeededCommand : public Command {
    Inject<AreaGroupEnteredEvent> areaGroupEnteredEvent{this, "areaGroupEnteredEvent"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class AbortIfAreaTitleScreenCommand : public CommandWith<CommandCondition> {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute(CommandCondition condition) override;
};

/// An area not yet known counts as not cinematic.
class AbortIfCurrentAreaIsCinematicCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class AbortIfCurrentAreaIsNotCinematicCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class AbortIfAreaCreditsCommand : public CommandWith<CommandCondition> {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute(CommandCondition condition) override;
};

}  // namespace wf
