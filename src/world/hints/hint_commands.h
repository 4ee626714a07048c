/*
 * Declares the steps from which idle and obstruction hints are put together. An area's own hint
 * and the block's hint are separate sources, but both write the same IdleHintStatus, so the later
 * steps need not know which one spoke. Obstruction hints follow the same pattern with a status of
 * their own and without a wait. Abort is how a guard ends the sequence it stands in.
 */
#pragma once

#include "framework/core/context_commands.h"
#include "world/areas/current_area_commands.h"
#include "world/hints/hints.h"

// A command that reads a hint view or a node runs only behind the guard that makes sure of it.
namespace wf {

class ICamera;
class INoticeUI;

using UpdateIdleHintOfCurrentAreaCommand = UpdateRefOfCurrentAreaCommand<IAreaIdleHint>;
using UpdateObstructionHintOfCurrentAreaCommand = UpdateRefOfCurrentAreaCommand<IAreaObstructionHint>;
using DispatchSpawnIdleHintOverTimeEventCommand = DispatchSignalCommand<SpawnIdleHintOverTimeEvent>;
using DispatchUpdateObstructionHintEventCommand = DispatchSignalCommand<UpdateObstructionHintEvent>;

// Asks only whether the area has a hint view. Whether that view has anything to say shows later,
// in the node.
class AbortIfAreaIdleHintOfCurrentAreaIsNullCommand : public Command {
    Inject<Ref<IAreaIdleHint>> areaHintRef{this, "areaHintRef", Label::OfCurrentArea};

    void Execute() override;
};

// The opposite guard, for the block's hint, which must keep quiet where the area has its own.
class AbortIfAreaIdleHintOfCurrentAreaIsNotNullCommand : public Command {
    Inject<Ref<IAreaIdleHint>> areaHintRef{this, "areaHintRef", Label::OfCurrentArea};

    void Execute() override;
};

class AbortIfBlockIdleHintIsNullCommand : public Command {
    Inject<Ref<IBlockIdleHint>> blockHintRef{this, "blockHintRef"};

    void Execute() override;
};

// Keeps the block's hint out of the areas it lists as exceptions.
class AbortIfBlockStatusCurrentAreaIsBlockIdleHintExceptionAreaCommand : public Command {
    Inject<Ref<IBlockIdleHint>> blockHintRef{this, "blockHintRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

// Its guard is AbortIfAreaIdleHintOfCurrentAreaIsNullCommand.
class UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand : public Command {
    Inject<Ref<IAreaIdleHint>> areaHintRef{this, "areaHintRef", Label::OfCurrentArea};
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};

    void Execute() override;
};

// Its guard is AbortIfBlockIdleHintIsNullCommand.
class UpdateIdleHintStatusNodeWithIdleHintCommand : public Command {
    Inject<Ref<IBlockIdleHint>> blockHintRef{this, "blockHintRef"};
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};

    void Execute() override;
};

// This also cuts short a wait on the same status. One still in its spawn time sleeps that out
// first, and then skips both loops.
class ResetIdleHintStatusNodeCommand : public Command {
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};

    void Execute() override;
};

// Belongs between an update and the wait, as an update may leave the node empty and the wait reads
// the spawn time straight from it. It is of use after the wait too, which also lets go when the
// node was cleared.
class AbortIfIdleHintStatusNodeIsNullCommand : public Command {
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};

    void Execute() override;
};

// An empty node counts as not repeating, so a hint whose status was reset does not come back.
class AbortIfIdleHintStatusNodeRepeatingIsFalseCommand : public Command {
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};

    void Execute() override;
};

/// Then, for a hint that names a thing, until the thing is on screen, and while a notice is up. It lets go early when
/// the node is cleared.
class WaitForIdleHintStatusNodeSpawnTimeCommand : public Command {
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};

    void ExecuteOverTime() override;
    // Runs across frames and reads the status afresh at each test, so a node replaced midway is
    // the one that counts from then on.
    Routine WaitForSubject();
    bool IsOnScreen(const SceneObject& subject) const;
};

class AbortIfIdleHintUIIsNullCommand : public Command {
    Inject<Ref<IIdleHintUI>> idleHintUIRef{this, "idleHintUIRef"};

    void Execute() override;
};

class AbortIfAreaObstructionHintOfCurrentAreaIsNullCommand : public Command {
    Inject<Ref<IAreaObstructionHint>> obstructionHintRef{this, "obstructionHintRef", Label::OfCurrentArea};

    void Execute() override;
};

// Its guard is AbortIfAreaObstructionHintOfCurrentAreaIsNullCommand. The node may still come out
// empty, which is for the guard below to catch.
class UpdateObstructionHintStatusNodeWithAreaObstructionHintOfCurrentAreaCommand : public Command {
    Inject<Ref<IAreaObstructionHint>> obstructionHintRef{this, "obstructionHintRef", Label::OfCurrentArea};
    Inject<ObstructionHintStatus> obstructionHintStatus{this, "obstructionHintStatus"};

    void Execute() override;
};

class AbortIfObstructionHintStatusNodeIsNullCommand : public Command {
    Inject<ObstructionHintStatus> obstructionHintStatus{this, "obstructionHintStatus"};

    void Execute() override;
};

}  // namespace wf
