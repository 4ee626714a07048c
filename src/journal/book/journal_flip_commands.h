#pragma once

#include "framework/core/command.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"

// Turning the journal's pages by dragging. No state binds these: the contents and their menu move through the journal.
namespace wf {

struct GameStateModel;

/// Adds the drag's step to the flip value, which stays at rest at either end of the journal.
class FlipJournalPageBasedOnInputCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};
    InjectParameter<float> flipFactor{this, "flipFactor"};

    void Execute() override;
};

/// At the drag's end: a turn past the threshold either way, else a return to rest.
class DispatchSwitchPageInputEventBasedOnFlipFactorCommand : public CommandWith<float> {
    Inject<FlipJournalPageLeftInputEvent> flipJournalPageLeftInputEvent{this, "flipJournalPageLeftInputEvent"};
    Inject<FlipJournalPageRightInputEvent> flipJournalPageRightInputEvent{this, "flipJournalPageRightInputEvent"};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};

    void Execute(float flipFactorToSwitch) override;
};

/// Steps the current page through the collected ones, the special pages before them.
class TraverseJournalPageCommand : public CommandWith<bool> {
    Inject<JournalPageChangedEvent> journalPageChangedEvent{this, "journalPageChangedEvent"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(bool traverseForward) override;
};

/// Holds the chain for the whole turn, and not at all when the turn cannot start.
class VisualFlipJournalPageCommand : public CommandWith<bool> {
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};

    void ExecuteOverTime(bool traverseForward) override;
};

class ResetJournalFlipCommand : public Command {
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};

    void Execute() override;
};

class DestroySwitchPageInputCommand : public Command {
    Inject<Ref<ISwitchPageInput>> switchPageInputRef{this, "switchPageInputRef"};

    void Execute() override;
};

}  // namespace wf
