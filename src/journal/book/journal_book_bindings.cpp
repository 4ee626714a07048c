/*
 * Registers in the root context the signals for a tapped page button, travel to a page's wall, the
 * progress page and the two profile popups.
 */
#include "journal/book/journal_book_bindings.h"

#include "framework/core/context.h"
#include "framework/core/ref.h"
#include "gamedata/signals/journal_signals.h"
#include "gamedata/signals/profile_signals.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

void BindJournalBook(Context& root) {
    root.Bind<JournalPageButtonClickedEvent>();
    root.Bind<TeleportToPageWallEvent>();
    root.Bind<MyProgressPathPageEvent>();
    root.Bind<ShowProfilePicturePopupEvent>();
    root.Bind<ShowPlayerTitlePopupEvent>();
}

}  // namespace wf
