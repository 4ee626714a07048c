#include "gamedata/save/save_commands.h"
#include "journal/writing/write_session_commands.h"
#include "journal/writing/write_session_context.h"
#include "journal/writing/write_session_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Answering a page, and the words written anywhere in the journal.
// clang-format off
namespace wf {

void RouteWriting(Context& root) {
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
