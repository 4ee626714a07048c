#pragma once

#include "framework/core/context.h"
#include "online/sync/sync_signals.h"

namespace wf {

void BindSync(Context& root);

/// Brings the local save and the cloud save together. It always ends with `GameSaveSyncFinishedEvent`.
class SyncGameSaveContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
