#include "journal/book/journal_book_signals.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/my_progress/my_progress_popup.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/screens/journal/journal_context.h"

// A new title is announced over the street; a touch opens the journal on the path page.
// clang-format off
namespace wf {

void RouteMyProgress(Context& root) {
    root.OnChild<IdleContext, MyProgressRewardEvent>()
        .Do<SetInventoryButtonEnabledCommand>(false)
        .Do<SetInventoryButtonVisibleCommand>(false, false)
        .GotoState<MyProgressRewardContext>();

    root.OnChild<MyProgressRewardContext, OpenMyProgressEvent>()
        .GotoState<JournalContext>()
        .Dispatch<MyProgressPathPageEvent>();

    root.OnChild<MyProgressRewardContext, MyProgressRewardSkippedEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
