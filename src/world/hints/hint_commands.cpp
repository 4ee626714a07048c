/*
 * Carries out the steps that lead from a hint view to a hint on screen: guards that stop the
 * sequence, updates that copy the chosen node into a status, and a wait that holds the sequence
 * back until the hint may appear. The status is the only link between the steps, and it can be
 * emptied while the wait is running.
 */
#include "world/hints/hint_commands.h"

#include "engine/platform/screen.h"
#include "framework/core/coroutine_helper.h"
#include "world/camera/camera_view.h"
#include "world/hints/notice.h"

namespace wf {

void AbortIfAreaIdleHintOfCurrentAreaIsNullCommand::Execute() {
    if (!areaHintRef->Live()) Abort();
}

void AbortIfAreaIdleHintOfCurrentAreaIsNotNullCommand::Execute() {
    if (areaHintRef->Live()) Abort();
}

void AbortIfBlockIdleHintIsNullCommand::Execute() {
    if (!blockHintRef->Live()) Abort();
}

void AbortIfBlockStatusCurrentAreaIsBlockIdleHintExceptionAreaCommand::Execute() {
    const Ptr<IBlockIdleHint> hint = blockHintRef->Live();
    // Without a block hint this goes on; it does not stand in for the null guard.
    if (hint && hint->IsExceptionArea(blockStatus->CurrentArea)) Abort();
}

void UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand::Execute() {
    // If no node qualifies, the empty result also wipes out whatever node was there before.
    idleHintStatus->Node = areaHintRef->Live()->GetConditionalIdleHintNode();
}

void UpdateIdleHintStatusNodeWithIdleHintCommand::Execute() {
    idleHintStatus->Node = blockHintRef->Live()->GetConditionalIdleHintNode();
}

void ResetIdleHintStatusNodeCommand::Execute() {
    idleHintStatus->Node.reset();
}

void AbortIfIdleHintStatusNodeIsNullCommand::Execute() {
    if (!idleHintStatus->Node) Abort();
}

void AbortIfIdleHintStatusNodeRepeatingIsFalseCommand::Execute() {
    if (!idleHintStatus->Node || !idleHintStatus->Node->Repeating) Abort();
}

void WaitForIdleHintStatusNodeSpawnTimeCommand::ExecuteOverTime() {
    StartRoutine(WaitForSubject());
}

Routine WaitForIdleHintStatusNodeSpawnTimeCommand::WaitForSubject() {
    // The node must be set here. It is tested again in the loops because it may be cleared during
    // the wait.
    co_await WaitForSeconds(idleHintStatus->Node->SpawnTime);
    // With a spawn time of 5, a subject that comes on screen after 8 seconds and a notice that
    // closes after 10, the wait ends after 10. The subject is not checked again while the notice
    // is up.
    while (idleHintStatus->Node && idleHintStatus->Node->Subject && !IsOnScreen(*idleHintStatus->Node->Subject))
        co_await NextFrame();
    // An answer to the player's own tap is read to its end before a hint takes its place.
    while (idleHintStatus->Node && noticeUIRef->Live()) co_await NextFrame();
    Release();
}

bool WaitForIdleHintStatusNodeSpawnTimeCommand::IsOnScreen(const SceneObject& subject) const {
    const Ptr<ICamera> camera = cameraRef->Live();
    // With no camera to ask, the subject counts as visible, so that the hint is not held back for
    // good.
    if (!camera) return true;
    const Vec2 place = camera->WorldToScreenPoint(subject.Position());
    const Vec2 screen = Screen::Size();
    // Only the subject's position counts, not its size, and the edges belong to the screen: at a
    // width of 1920, x = 1920 is still on it.
    return place.x >= 0 && place.y >= 0 && place.x <= screen.x && place.y <= screen.y;
}

void AbortIfIdleHintUIIsNullCommand::Execute() {
    if (!idleHintUIRef->Live()) Abort();
}

void AbortIfAreaObstructionHintOfCurrentAreaIsNullCommand::Execute() {
    if (!obstructionHintRef->Live()) Abort();
}

void UpdateObstructionHintStatusNodeWithAreaObstructionHintOfCurrentAreaCommand::Execute() {
    obstructionHintStatus->Node = obstructionHintRef->Live()->GetConditionalObstructionHintNode();
}

void AbortIfObstructionHintStatusNodeIsNullCommand::Execute() {
    if (!obstructionHintStatus->Node) Abort();
}

}  // namespace wf
