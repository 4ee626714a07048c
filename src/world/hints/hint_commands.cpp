#include "world/hints/hint_commands.h"

#include "framework/core/coroutine_helper.h"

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
    if (hint && hint->IsExceptionArea(blockStatus->CurrentArea)) Abort();
}

void UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand::Execute() {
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
    CoroutineHelper::Delay(idleHintStatus->Node->SpawnTime, {this, &Command::Release});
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
