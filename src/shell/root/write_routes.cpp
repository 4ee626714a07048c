#include "gamedata/save/save_commands.h"
#include "journal/pages/page.h"
#include "journal/pages/page_pickup_context.h"
#include "journal/writing/write_session_commands.h"
#include "journal/writing/write_session_context.h"
#include "journal/writing/write_session_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Answering a page, and the words written anywhere in the journal.
// clang-format off
namespace wf {

void RouteWriting(Context& root) {
    // The card stays in front of the camera, under the session's window, until the session ends.
    root.OnChild<PagePickupContext, PickedUpPageWriteTappedEvent>()
        .GotoState<WriteSessionContext>();

    root.On<WordWrittenInJournalEvent>()
        .Do<AddWordWrittenToGameStateCommand>();

    root.On<WordWrittenInBlankPageEvent>()
        .Do<AddBlankPageWordWrittenToGameStateCommand>()
        .Do<SaveGameStateCommand>();

    // The session's own responses have kept or returned the page by then.
    root.OnChild<WriteSessionContext, WriteSessionFinishedEvent>()
        .GotoState<IdleContext>();

    root.OnChild<WriteSessionContext, WriteSessionCanceledEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
