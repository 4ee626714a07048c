#include "online/sync/sync_game_save_context.h"

#include "framework/helpers/wait_commands.h"
#include "online/sync/sync_commands.h"
#include "online/sync/sync_status.h"
#include "online/user/user_commands.h"

namespace wf {

void BindSync(Context& root) {
    root.Bind<GameSaveSyncFinishedEvent>();
    root.Bind<SyncGameSaveStatus>();
}

// clang-format off
void SyncGameSaveContext::SetBindings() {
    Context::SetBindings();

    On<EnterContextSignal>()
        .Do<CreateDirectoriesIfNeededCommand>();

    On<EnterContextSignal>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::GUEST)
        .Do<WaitForSecondsCommand>(1.f)
        .Dispatch<GameSaveSyncFinishedEvent>();
}
// clang-format on

}  // namespace wf
