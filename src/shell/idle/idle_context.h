#pragma once

#include "framework/core/context.h"

namespace wf {

/// Exploring: the state whenever nothing else is on screen. It leads nowhere by itself; the root answers its signals.
class IdleContext : public Context {
    void SetBindings() override;

    /// Begins a response to entering that is skipped when an earlier one has already left the state.
    ICommandBinder OnEntry();

    void BindEntry();
    void BindBackpack();
    void BindLeaving();
    void BindConnection();
    void BindMovement();
    void BindWisdoms();
    void BindWalls();
    void BindTriggers();
    void BindEntrances();
    void BindHints();
    void BindGuardians();
    void BindQuestItems();
    void BindPhotoHunts();
    void BindMessages();
    /// The lock poll of the shared walls, and the notice that one has been painted.
    void BindSharedWalls();
};

}  // namespace wf
