/*
 * Steps of command chains that test the current area, ask for moves and block switches, and record
 * the block in the game state. The abort commands end their chain, so the steps behind them can
 * rely on what was tested. Moves and switches are only requested here, by signal. The two timed
 * commands wait in a routine and call Release when they are done.
 */
#include "world/areas/area_commands.h"

#include "gamedata/save/game_state_model.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"

namespace wf {

void AbortIfNoLeftTransitionExistsCommand::Execute() {
    if (!blockStatus->CurrentArea->IsLeftOpen()) Abort();
}

void AbortIfNoRightTransitionExistsCommand::Execute() {
    if (!blockStatus->CurrentArea->IsRightOpen()) Abort();
}

void DispatchRequestMoveToAdjacentAreaCommand::Execute(Direction direction) {
    const IArea& area = *blockStatus->CurrentArea;
    // The transition goes out as it is, even null or obstructed; the two abort commands above are
    // what filter those out.
    requestMoveToAdjacentAreaEvent->Dispatch(direction == Direction::Forward ? area.RightTransition()
                                                                             : area.LeftTransition());
}

void RequestMoveToAdjacentAreaCommand::Execute() {
    // Only the transition is filled in, so StrafeAlongPath stays false and no ride along the
    // current area's path is asked for.
    moveToAreaRequest->Dispatch({*transition});
}

void AbortIfAreaHasAutoTransistionCommand::Execute() {
    if (blockStatus->CurrentArea->AutoTransition()) Abort();
}

void RequestMoveToAutoTransitionAreaIfNeededCommand::ExecuteOverTime() {
    if (!blockStatus->CurrentArea->AutoTransition()) return Release();
    StartRoutine(MoveOnAfterDelay());
}

Routine RequestMoveToAutoTransitionAreaIfNeededCommand::MoveOnAfterDelay() {
    // Kept from before the wait, to tell afterwards whether the player is still in the same area.
    const Handle<IArea> area = blockStatus->CurrentArea;
    co_await WaitForSeconds(area->AutoSwitchDelay());
    if (area && area.Get() == blockStatus->CurrentArea.Get() && !context->IsRemoved())
        moveToAreaRequest->Dispatch({area->AutoTransition()});
    // Reached whether or not the move was asked for, so the command finishes either way.
    Release();
}

void AbortIfAreaHasNoAutoBlockSwitchCommand::Execute() {
    if (blockStatus->CurrentArea->AutoSwitchToBlock().empty()) Abort();
}

void DispatchRequestBlockOfAreaAutoSwitchCommand::ExecuteOverTime() {
    StartRoutine(SwitchAfterDelay());
}

Routine DispatchRequestBlockOfAreaAutoSwitchCommand::SwitchAfterDelay() {
    // The delay is that of the area the player is in now; the block to switch to is read afresh
    // after it.
    co_await WaitForSeconds(blockStatus->CurrentArea->AutoSwitchDelay());
    // The player may have moved on meanwhile, and an empty name would reach the save.
    const Handle<IArea> area = blockStatus->CurrentArea;
    if (area && !area->AutoSwitchToBlock().empty()) requestBlockSwitchEvent->Dispatch(area->AutoSwitchToBlock());
    Release();
}

void SetGameStateBlockCommand::Execute() {
    gameStateModelRef->Get()->CurrentBlock = *block;
}

void AbortIfBlockIsCurrentBlockCommand::Execute() {
    if (*block == gameStateModelRef->Get()->CurrentBlock) Abort();
}

void SetGameStateBlockToCommand::Execute(const std::string& block) {
    gameStateModelRef->Get()->CurrentBlock = block;
}

void DispatchAreaGroupEnteredEventIfNeededCommand::Execute() {
    BlockStatus& status = *blockStatus;
    // PreviousArea changes only with an announcement. Going from one area to another in the same
    // group leaves it alone, which does no harm, as only its group is compared. When it is empty,
    // the group is announced without comparing.
    if (status.PreviousArea && status.PreviousArea->AreaGroup() == status.CurrentArea->AreaGroup()) return;
    // Stored before the dispatch, so that listeners find the status already up to date.
    status.PreviousArea = status.CurrentArea;
    areaGroupEnteredEvent->Dispatch();
}

void AbortIfAreaTitleScreenCommand::Execute(CommandCondition condition) {
    if (MatchesPresence(condition, blockStatus->CurrentArea->HasTitleScreen())) Abort();
}

void AbortIfCurrentAreaIsCinematicCommand::Execute() {
    if (blockStatus->CurrentArea && blockStatus->CurrentArea->IsCinematic()) Abort();
}

void AbortIfCurrentAreaIsNotCinematicCommand::Execute() {
    if (!blockStatus->CurrentArea || !blockStatus->CurrentArea->IsCinematic()) Abort();
}

void AbortIfAreaCreditsCommand::Execute(CommandCondition condition) {
    if (MatchesPresence(condition, blockStatus->CurrentArea->HasCredits())) Abort();
}

}  // namespace wf
