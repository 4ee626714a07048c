/*
 * Moves the journal's current page index and works out from it what the front, active and back
 * views show. One number serves both kinds of page: negative values are special pages, the others
 * positions in the journal's page list. Commands that only set the index leave the views as they
 * are; those follow once the page-changed signal is dispatched. The remaining commands drive the
 * contents' menu and the window's buttons, store the player's answer in the current page and
 * report it to analytics.
 */
#include "journal/book/journal_page_commands.h"

#include "analytics/analytics_sender.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/keyboard.h"
#include "framework/helpers/find.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "progression/titles/player_title.h"

namespace wf {
namespace {

constexpr int kToc = static_cast<int>(JournalModel::SpecialPage::toc);
constexpr int kBlank = static_cast<int>(JournalModel::SpecialPage::blank);

/// Library texts in Hinglish are drawn through their own font's layout.
std::string ForDisplay(std::string text) {
    return Languages::SelectedLanguage() == Languages::HINGLISH_LANGUAGE ? ToHinglishFontText(text) : text;
}

std::string Capitalized(std::string text) {
    if (text.empty()) return text;
    // `end` moves past the whole first character, which may take several bytes, so that it is not
    // split; "street" becomes "Street".
    size_t end = 0;
    Utf8::Next(text, end);
    return Utf8::ToUpper(text.substr(0, end)) + text.substr(end);
}

}  // namespace

void SetJournalPageToOpenCommand::Execute() {
    gameStateRef->Get()->Journal.CurrentPageIndex = static_cast<int>(*page);
}

void SetJournalSpecialPage::Execute(JournalModel::SpecialPage page) {
    gameStateRef->Get()->Journal.CurrentPageIndex = static_cast<int>(page);
}

void SetCurrentJournalPageCommand::Execute() {
    JournalModel& journal = gameStateRef->Get()->Journal;
    const JournalModel::Page page = journal.GetPage(*pageKey);
    // A key the journal does not hold leads to the blank page. The signal follows even when the
    // index stays the same, unlike in the traverse command.
    journal.CurrentPageIndex = page ? journal.GetPageIndex(page) : kBlank;
    journalPageChangedEvent->Dispatch();
}

void RequestTeleportToPageWallCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    const JournalModel::Page page = gameState.Journal.GetPage(*pageKey);
    // Both keys are required because they become the current block and phase. The test comes
    // before the first write, so a refused request leaves the game state as it was.
    if (!page || page->BlockKey.empty() || page->PhaseKey.empty()) {
        return Log::Warning("Can't travel to the wall of page '{}', which the journal does not place.", *pageKey);
    }
    if (const Ptr<PageLocatorLibraryModel> locators = pageLocatorLibraryRef->Get()) {
        // The exact spot is optional: without a locator the area and position keep their values,
        // and only block and phase change.
        if (const PageLocatorModel* locator = FindBy(locators->PageLocatorData, &PageLocatorModel::PageKey, *pageKey)) {
            gameState.CurrentAreaId = locator->AreaId;
            gameState.PositionInArea = locator->StraferPosition;
        }
    }
    gameState.CurrentBlock = Capitalized(page->BlockKey);
    gameState.SetCurrentPhase(Capitalized(page->PhaseKey));
}

void UpdateJournalPageUICommand::Execute(PageLabel label) {
    const auto& holder = label == PageLabel::Front ? frontRef : label == PageLabel::Active ? activeRef : backRef;
    const Ptr<IJournalPageUIView> view = holder->Live();
    if (!view) return;
    const JournalModel& journal = gameStateRef->Get()->Journal;
    const int i = journal.CurrentPageIndex;
    const JournalModel::Page current = journal.GetCurrentPage();
    // An index past the end, which a shrunk library leaves in a save, has no neighbours to wait for.
    const bool isPastTheEnd = i >= static_cast<int>(journal.Pages.size());

    switch (label) {
        case PageLabel::Front:
            if (i == kToc) return view->Hide();
            // Neighbours of special pages are plain steps: at -2 the front view gets special page
            // -3 and the back view -1.
            if (i < 0) return ShowSpecialPage(*view, label, i - 1);
            if (isPastTheEnd) return view->Hide();
            // The first found page may sit at any index, say 3 when 0 to 2 are uncollected, and
            // the blank page still comes right before it.
            if (journal.IsTopMostFoundPage(i)) return ShowSpecialPage(*view, label, kBlank);
            if (const auto previous = journal.GetPreviousFoundPage(i)) return ShowNormalPage(*view, previous);
            return view->Hide();
        case PageLabel::Active:
            // Without a current page the index itself is read as a special page's value.
            if (current) return ShowNormalPage(*view, current);
            return ShowSpecialPage(*view, label, i);
        case PageLabel::Back:
            // This stops at -2 because the blank page is followed by the topmost found page,
            // chosen further down, and not by another special page.
            if (i <= -2) return ShowSpecialPage(*view, label, i + 1);
            if (isPastTheEnd || journal.IsBottomMostFoundPage(i)) return view->Hide();
            if (const auto next = i == kBlank ? journal.GetTopMostFoundPage() : journal.GetNextFoundPage(current)) {
                return ShowNormalPage(*view, next);
            }
            return view->Hide();
    }
}

void UpdateJournalPageUICommand::ShowSpecialPage(IJournalPageUIView& view, PageLabel label, int page) {
    using enum JournalModel::SpecialPage;
    // A number that matches no special page falls out of the switch to the error below, and the
    // view keeps what it showed.
    switch (static_cast<JournalModel::SpecialPage>(page)) {
        case toc: {
            const GameStateModel& gameState = *gameStateRef->Get();
            return view.ShowTOC(gameState.VisitedPhases, gameState.Journal, *pageMetaLibraryRef->Get(),
                                *localizationRef->Get());
        }
        case path: return view.ShowPath();
        case wisdoms: return view.ShowWisdoms();
        case help: return view.ShowHelp();
        case blank: return view.ShowBlankPage(label == PageLabel::Back);
    }
    Log::Error("Couldn't find crazy page with index {}", page);
}

void UpdateJournalPageUICommand::ShowNormalPage(IJournalPageUIView& view, const JournalModel::Page& page) {
    const PageMetaLibraryModel& library = *pageMetaLibraryRef->Get();
    const std::optional<std::string> title = library.GetTitle(page->PageKey);
    // A missing title hides the whole view, while a missing question only leaves the description
    // empty.
    if (!title) {
        Log::Warning("The journal skips page '{}', which the page library lacks.", page->PageKey);
        return view.Hide();
    }
    view.ShowPage(page->PageKey, ForDisplay(*title), ForDisplay(library.GetQuestion(page->PageKey).value_or("")),
                  page->Answer, std::to_string(page->PageNumber), page->IsNew());
}

void ToggleJournalTOCMenuCommand::Execute() {
    if (const auto view = activeRef->Live()) view->ToggleTOCMenu();
}

void AbortAfterClosingJournalMenuCommand::Execute() {
    const auto view = activeRef->Live();
    // An open menu takes the close request for itself: it is closed and the abort stops the rest
    // of the chain. With no menu open the chain goes on, so closing the journal from there takes a
    // second request.
    if (!view || !view->IsTOCMenuOpen()) return;
    view->ToggleTOCMenu();
    Abort();
}

void UpdateMyPathPageCommand::Execute() {
    if (const auto view = activeRef->Live()) view->UpdatePathPage();
}

void UpdateTOCButtonVisibilityCommand::Execute() {
    const Ptr<IJournalWindowUI> window = journalWindowUIRef->Live();
    if (!window) return;
    // The comparison is exact, so a flip as small as 0.01 already hides the buttons.
    if (window->Flip() == 0) {
        window->ShowButtons(gameStateRef->Get()->Journal.CurrentPageIndex == kToc);
    } else {
        window->HideButtons();
    }
}

void SetCollectedPagesInJournalWindowCommand::Execute() {
    if (const auto window = journalWindowUIRef->Live()) {
        // The drag command reads this index back from the window as its forward limit, so a page
        // collected later counts there only after the index is set anew.
        window->SetLastFoundPageIndex(gameStateRef->Get()->Journal.GetLastFoundPageIndex());
    }
}

void OpenToCMyProgressCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    const Ptr<IJournalPageUIView> front = frontRef->Live();
    // Without a front view the new titles stay in the list for a later run.
    if (!gameState || !front || gameState->NewPlayerTitles.empty()) return;
    const auto title = static_cast<PlayerTitle>(gameState->NewPlayerTitles.front());
    front->ShowPathAndInfoPopup(PathHelper::GetCategory(title));
    // Only the first title picks the category, but the whole list is cleared: with two waiting,
    // the second is dropped without a popup of its own.
    gameState->NewPlayerTitles.clear();
}

void SetGameStatePageAnswerCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState) return;
    const JournalModel::Page page = gameState->Journal.GetCurrentPage();
    // Where the index stands on no stored page, there is nothing to hold the answer and the text
    // is not kept here.
    if (!page) return;
    page->Answer = *answer;
    // Old and new text are not compared, so storing the same answer again also marks it as
    // updated.
    page->IsAnswerUpdated = true;
}

void AbortIfCustomKeyboardIsOpenCommand::Execute() {
    if (Keyboard::IsShown()) Abort();
}

void AbortIfCustomKeyboardIsNotOpenCommand::Execute() {
    if (!Keyboard::IsShown()) Abort();
}

void SendAnalyticsForJournalUpdateCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    const Ptr<PageMetaLibraryModel> library = pageMetaLibraryRef->Get();
    const Ptr<LoginModel> login = loginModelRef->Get();
    if (!gameState || !library || !login) return;
    const JournalModel::Page page = gameState->Journal.GetCurrentPage();
    if (!page) return;
    // The title is looked up in the fallback language instead of the selected one, so reports on
    // one page carry the same title whatever language the player uses. The answer goes out as
    // written.
    StartRoutine(AnalyticsSender::Send(AnalyticsSender::JournalEntry(
        *login, page->PageKey, library->GetTitle(page->PageKey, Languages::FALLBACK_LANGUAGE).value_or(""),
        page->Answer, PolaroidCameraView::IdentifierOf(login->Username, page->PageKey))));
}

}  // namespace wf
