/*
 * Carries out the single steps that the write session's chains are built from: tests that abort a
 * chain, and actions on the window, the page and the game state. Commands that need the window get
 * it through `Window()`, which aborts the chain when there is none. The answer travels from the
 * window to the journal page in `SetPageTextToWriteSessionTextCommand`.
 * `SendAnalyticsForJournalEntryCommand` reads it from that page and not from the window, so it has
 * to run later in the chain.
 */
#include "journal/writing/write_session_commands.h"

#include <cstdint>

#include "analytics/analytics_sender.h"
#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/application_time_status.h"
#include "gamedata/session/login_model.h"
#include "journal/pages/page.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "journal/writing/word_count.h"
#include "journal/writing/write_session_signals.h"

namespace wf {
namespace {

// `Utf8::Next` moves `offset` on, so the loop has no step of its own. A code point above 0xFFFF
// takes a surrogate pair: "a" followed by one emoji from that range gives 1 + 2 = 3.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += Utf8::Next(text, offset) > 0xFFFF ? 2 : 1;
    return length;
}

std::string PickedUpPageKey(const PagePickupStatus& status) {
    return status.Page ? status.Page->PageKey() : std::string();
}

}  // namespace

// The body stands in this source file, so a command defined in another one would find nothing to
// instantiate. `Abort` does not leave the caller's function, so each caller must still test the
// pointer.
template <class... Parameters>
Ptr<IWriteSessionUI> WriteSessionCommand<Parameters...>::Window() {
    const Ptr<IWriteSessionUI> window = writeSessionUIRef->Get();
    if (!window) this->Abort();
    return window;
}

void WaitForMinimalSessionTimeCommand::ExecuteOverTime() {
    if (const auto window = Window()) StartRoutine(Wait(window->MinimalSessionTime()));
}

// The chain stays held until `Release`, so the wait has to end with it.
Routine WaitForMinimalSessionTimeCommand::Wait(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    Release();
}

void SetFinishButtonVisibleCommand::Execute(bool visible) {
    if (const auto window = Window()) window->SetFinishButtonVisible(visible);
}

void AbortIfWriteSessionFinishButtonIsVisibleCommand::Execute() {
    if (const auto window = Window(); window && window->FinishButtonVisible()) Abort();
}

void AbortIfWriteSessionCloseButtonIsNotVisibleCommand::Execute() {
    if (const auto window = Window(); window && !window->CloseButtonVisible()) Abort();
}

void AbortIfWriteSessionTextLengthIsLowerThenMinimalCommand::Execute() {
    const auto window = Window();
    if (window && Utf16Length(window->Text()) < window->MinimalTextLength()) Abort();
}

// Reaching the minimum exactly is enough: with a minimum of 20, 19.9 s aborts and 20 s passes.
void AbortIfWriteSessionTimeIsLowerThenMinimalCommand::Execute() {
    if (const auto window = Window(); window && window->SessionTime() < window->MinimalSessionTime()) Abort();
}

void AbortIfTextWrittenCommand::Execute() {
    if (const auto window = Window(); window && !window->Text().empty()) Abort();
}

void AbortIfNoTextWrittenCommand::Execute() {
    if (const auto window = Window(); window && window->Text().empty()) Abort();
}

// `CommitText` comes first so that the page gets what the field holds now. Once the window is
// closing it changes nothing, and `Text` gives the words taken when the closing began.
void SetPageTextToWriteSessionTextCommand::Execute() {
    const auto window = Window();
    const auto gameState = gameStateRef->Get();
    if (!window || !gameState) return;
    window->CommitText();
    const std::string key = PickedUpPageKey(*pagePickupStatus);
    const auto page = gameState->Journal.GetPage(key);
    if (!page) return Log::Warning("Can't store the answer, as the journal has no page '{}'.", key);
    page->Answer = window->Text();
}

void FinishWriteSessionCommand::Execute() {
    if (const auto window = Window()) window->PopoutAndDestroy(*writeSessionFinishedEvent);
}

void CancelWriteSessionCommand::Execute() {
    if (const auto window = Window()) window->PopoutAndDestroy(*writeSessionCanceledEvent);
}

void RecordJournalTextLengthAnalyticCommand::Execute() {
    const auto window = Window();
    const auto gameState = gameStateRef->Get();
    const auto library = pageMetaLibraryRef->Get();
    if (!window || !gameState || !library) return;
    const std::string key = PickedUpPageKey(*pagePickupStatus);
    const int words = CountWords(Utf8::Trim(window->Text()));
    // Without a title in the fallback language the key itself is reported.
    const std::string title = library->GetTitle(key, Languages::FALLBACK_LANGUAGE).value_or(key);
    if (key == "unique") {
        // Time from the save and time from the running session are added in 64 bits: 3000 s stored
        // and 600 s now give 3600.
        const std::int64_t seconds = std::int64_t{gameState->secondsPlayed} + timeStatus->SecondsPlayed();
        AnalyticsServiceSender::SendSessionEndEvent("StartToFirstPage", static_cast<float>(seconds));
    }
    AnalyticsServiceSender::SendJournalWrittenEvent(gameState->CurrentPhase, gameState->CurrentBlock, title, words);
}

void SendAnalyticsForJournalEntryCommand::Execute() {
    const auto library = pageMetaLibraryRef->Get();
    const auto login = loginModelRef->Get();
    const auto gameState = gameStateRef->Get();
    if (!library || !login || !gameState) return;
    const std::string key = PickedUpPageKey(*pagePickupStatus);
    // The page may be missing, or have no answer; either way the entry is sent with an empty
    // optional.
    const JournalModel::Page page = gameState->Journal.GetPage(key);
    StartRoutine(AnalyticsSender::Send(AnalyticsSender::JournalEntry(
        *login, key, library->GetTitle(key, Languages::FALLBACK_LANGUAGE).value_or(""),
        page ? page->Answer : std::nullopt, PolaroidCameraView::IdentifierOf(login->Username, key))));
}

void AddWordWrittenToGameStateCommand::Execute() {
    if (const auto gameState = gameStateRef->Get()) gameState->WordsWritten += *wordAmount;
}

// Sets a flag and counts nothing, so repeated signals make no difference.
void AddBlankPageWordWrittenToGameStateCommand::Execute() {
    if (const auto gameState = gameStateRef->Get()) gameState->OpenedBlankPageJournal = true;
}

}  // namespace wf
