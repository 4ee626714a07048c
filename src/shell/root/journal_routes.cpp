#include "gamedata/signals/journal_signals.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_page_commands.h"
#include "progression/inventory/inventory_context.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/screens/journal/journal_context.h"

// Into the journal and out of it, to the street or to the wall of a page.
// clang-format off
namespace wf {

void RouteJournal(Context& root) {
    // The inventory's journal button always asks for the contents.
    root.OnChild<InventoryContext, JournalPageButtonClickedEvent>()
        .Do<SetJournalPageToOpenCommand>()
        .GotoState<JournalContext>();

    root.OnChild<JournalContext, JournalWindowCloseJournalEvent>()
        .GotoState<IdleContext>();

    // The journal's leave response saves the place of the wall with everything else.
    root.OnChild<JournalContext, TeleportToPageWallEvent>()
        .Do<RequestTeleportToPageWallCommand>()
        .GotoState<LoadSceneContext>();
}

}  // namespace wf
// clang-format on
