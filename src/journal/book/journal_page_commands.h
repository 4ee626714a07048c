#pragma once

#include <string>

#include "framework/core/command.h"
#include "gamedata/records/journal_model.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"

// The journal's current page, and the three page views that follow it.
namespace wf {

struct GameStateModel;
struct LocalizationModel;
struct LoginModel;
struct PageLocatorLibraryModel;
struct PageMetaLibraryModel;

class SetJournalPageToOpenCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<JournalModel::SpecialPage> page{this, "page"};

    void Execute() override;
};

class SetJournalSpecialPage : public CommandWith<JournalModel::SpecialPage> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(JournalModel::SpecialPage page) override;
};

/// The page with the tapped entry's key, or the blank page when the journal has none.
class SetCurrentJournalPageCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<JournalPageChangedEvent> journalPageChangedEvent{this, "journalPageChangedEvent"};
    InjectParameter<std::string> pageKey{this, "pageKey"};

    void Execute() override;
};

/// Stores the block, phase, area and place of the page's wall, for the scene loading that follows. Without a locator
/// entry the area and place stay; a key the journal lacks, or a page without block or phase, changes nothing.
class RequestTeleportToPageWallCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<PageLocatorLibraryModel>> pageLocatorLibraryRef{this, "pageLocatorLibraryRef"};
    InjectParameter<std::string> pageKey{this, "pageKey"};

    void Execute() override;
};

/// Fills the page view of the label from the current page.
class UpdateJournalPageUICommand : public CommandWith<PageLabel> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<Ref<IJournalPageUIView>> frontRef{this, "frontRef", PageLabel::Front};
    Inject<Ref<IJournalPageUIView>> activeRef{this, "activeRef", PageLabel::Active};
    Inject<Ref<IJournalPageUIView>> backRef{this, "backRef", PageLabel::Back};

    void Execute(PageLabel label) override;
    void ShowSpecialPage(IJournalPageUIView& view, PageLabel label, int page);
    void ShowNormalPage(IJournalPageUIView& view, const JournalModel::Page& page);
};

class ToggleJournalTOCMenuCommand : public Command {
    Inject<Ref<IJournalPageUIView>> activeRef{this, "activeRef", PageLabel::Active};

    void Execute() override;
};

/// Back closes the open menu first, and goes no further.
class AbortAfterClosingJournalMenuCommand : public Command {
    Inject<Ref<IJournalPageUIView>> activeRef{this, "activeRef", PageLabel::Active};

    void Execute() override;
};

class UpdateMyPathPageCommand : public Command {
    Inject<Ref<IJournalPageUIView>> activeRef{this, "activeRef", PageLabel::Active};

    void Execute() override;
};

class UpdateTOCButtonVisibilityCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};

    void Execute() override;
};

class SetCollectedPagesInJournalWindowCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};

    void Execute() override;
};

/// Opens the information of the first new title's path on the front page view, and clears the new titles. With the
/// views gone, or no new title, it does nothing.
class OpenToCMyProgressCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IJournalPageUIView>> frontRef{this, "frontRef", PageLabel::Front};

    void Execute() override;
};

/// The current page gets the answer as typed; a special page is left alone.
class SetGameStatePageAnswerCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<std::string> answer{this, "answer"};

    void Execute() override;
};

class AbortIfCustomKeyboardIsOpenCommand : public Command {
    void Execute() override;
};

class AbortIfCustomKeyboardIsNotOpenCommand : public Command {
    void Execute() override;
};

/// The current page's answer, for the journal's analytics.
class SendAnalyticsForJournalUpdateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryRef{this, "pageMetaLibraryRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

}  // namespace wf
