/*
 * Registers the write window's view reference and two word-written events on the given context; it
 * starts nothing and holds no state.
 */
#include "journal/writing/writing_bindings.h"

#include "framework/core/context.h"
#include "framework/core/ref.h"
#include "journal/writing/write_session_signals.h"

namespace wf {

void BindWriting(Context& root) {
    root.Bind<Ref<IWriteSessionUI>>();
    root.Bind<WordWrittenInJournalEvent>();
    root.Bind<WordWrittenInBlankPageEvent>();
}

}  // namespace wf
