#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/signal.h"

namespace wf {

class IWriteSessionUI;
class WriteSessionCanceledEvent;
class WriteSessionFinishedEvent;
struct ApplicationTimeStatus;
struct GameStateModel;
struct LoginModel;
struct PageMetaLibraryModel;
struct PagePickupStatus;

/// Base of the commands that read the write window. A window that has started to close still answers.
template <class... Parameters>
class WriteSessionCommand : public CommandWith<Parameters...> {
protected:
    Inject<Ref<IWriteSessionUI>> writeSessionUIRef{this, "writeSessionUIRef"};

    /// Null, with the chain aborted, when no window has been opened.
    Ptr<IWriteSessionUI> Window();
};

/// Holds the chain for the window's minimal session time, in real time.
class WaitForMinimalSessionTimeCommand : public WriteSessionCommand<> {
    void ExecuteOverTime() override;
    Routine Wait(float seconds);
};

class SetFinishButtonVisibleCommand : public WriteSessionCommand<bool> {
    void Execute(bool visible) override;
};

class AbortIfWriteSessionFinishButtonIsVisibleCommand : public WriteSessionCommand<> {
    void Execute() override;
};

class AbortIfWriteSessionCloseButtonIsNotVisibleCommand : public WriteSessionCommand<> {
    void Execute() override;
};

/// Lengths are in UTF-16 code units, as the gate is given.
class AbortIfWriteSessionTextLengthIsLowerThenMinimalCommand : public WriteSessionCommand<> {
    void Execute() override;
};

class AbortIfWriteSessionTimeIsLowerThenMinimalCommand : public WriteSessionCommand<> {
    void Execute() override;
};

/// A text of blanks only counts as written.
class AbortIfTextWrittenCommand : public WriteSessionCommand<> {
    void Execute() override;
};

class AbortIfNoTextWrittenCommand : public WriteSessionCommand<> {
    void Execute() override;
};

/// Copies the window's text, unchanged, into the answer of the page being written. A page without a journal entry
/// is logged and keeps nothing.
class SetPageTextToWriteSessionTextCommand : public WriteSessionCommand<> {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class FinishWriteSessionCommand : public WriteSessionCommand<> {
    Inject<WriteSessionFinishedEvent> writeSessionFinishedEvent{this, "writeSessionFinishedEvent"};

    void Execute() override;
};

class CancelWriteSessionCommand : public WriteSessionCommand<> {
    Inject<WriteSessionCanceledEvent> writeSessionCanceledEvent{this, "writeSessionCanceledEvent"};

    void Execute() override;
};

/// Reports how many words the answer has, and for the first page of all the time it took to reach it.
class RecordJournalTextLengthAnalyticCommand : public WriteSessionCommand<> {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};
    Inject<ApplicationTimeStatus> timeStatus{this, "timeStatus"};

    void Execute() override;
};

/// Sends the answered page to the event hub; the send runs on after the chain.
class SendAnalyticsForJournalEntryCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// Adds the words of `WordWrittenInJournalEvent` to the game state; the next save stores them.
class AddWordWrittenToGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<int> wordAmount{this, "wordAmount"};

    void Execute() override;
};

class AddBlankPageWordWrittenToGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
