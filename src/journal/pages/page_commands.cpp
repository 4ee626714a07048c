/*
 * Carries a tapped page through its pickup by way of the shared pickup status. The area check and
 * the status command take the page from the signal's parameter; the later steps read it from the
 * status without a null check, so the status has to be set before them. Journal flags change in
 * the pickup and collect commands, while the visual commands only pass the call on to the page.
 */
#include "journal/pages/page_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

/// Null, with a warning, for a page that the journal lacks.
JournalModel::Page FindJournalPage(const GameStateModel& gameState, const IPage& page, std::string_view warning) {
    JournalModel::Page found = gameState.Journal.GetPage(page.PageKey());
    if (!found) Log::Warning("{} page-key '{}' cannot be found in the journal.", warning, page.PageKey());
    return found;
}

// Opens the warning, which goes on with the page key that was not found.
constexpr std::string_view kCannotStore = "Can't store page as its";

}  // namespace

void AbortIfPageIsNotInAreaCommand::Execute() {
    const Ptr<IArea> area = (*page)->ParentArea();
    // Both areas are tested for null first, as two missing areas would otherwise compare equal and
    // let the page through.
    if (!area || !blockStatus->CurrentArea || area != blockStatus->CurrentArea.Get()) Abort();
}

void SetPickedUpPageStatusCommand::Execute() {
    pagePickupStatus->Page = *page;
}

void PickupPageCommand::Execute() {
    IPage& page = *pagePickupStatus->Page;
    if (const auto journalPage = FindJournalPage(*gameStateModelRef->Get(), page, kCannotStore)) {
        journalPage->IsFound = true;
    }
    page.Pickup();
}

void PageHidePickupEffectUIButtonsCommand::Execute() {
    pagePickupStatus->Page->HidePickupEffectUIButtons();
}

void ReturnVisualPageCommand::Execute() {
    pagePickupStatus->Page->Return();
}

void CollectVisualPageCommand::Execute() {
    pagePickupStatus->Page->Collect();
}

void CollectPageCommand::Execute() {
    const IPage& page = *pagePickupStatus->Page;
    const JournalModel& journal = gameStateModelRef->Get()->Journal;
    const auto journalPage = FindJournalPage(*gameStateModelRef->Get(), page, kCannotStore);
    // A page the journal lacks earns no experience and sends no analytics event.
    if (!journalPage) return;

    // Set before the completion checks, so that this page counts towards its phase and the whole
    // journal.
    journalPage->IsCollected = true;
    // The title is asked for in English whatever the player's language, so one page keeps one
    // name; the key stands in for a missing title.
    AnalyticsServiceSender::AddPageEvent(
        pageMetaLibraryModelRef->Get()->GetTitle(page.PageKey(), "English").value_or(page.PageKey()));

    // Completing the whole journal completes the page's phase, and that its block, so the amounts add up.
    const bool blockDone = journal.AreAllPagesInBlockFound(journalPage->PhaseKey, journalPage->BlockKey);
    const bool phaseDone = journal.AreAllPagesInPhaseCollected(journalPage->PhaseKey);
    const bool allDone = journal.CollectedAllPages();
    const int amount = XPModel::XP_FOR_PAGE_FOUND + (blockDone ? XPModel::XP_FOR_ALL_PAGES_IN_BLOCK : 0) +
                       (phaseDone ? XPModel::XP_FOR_ALL_PAGES_IN_PHASE : 0) +
                       (allDone ? XPModel::XP_FOR_ALL_PAGES_FOUND : 0);
    // The amounts add up, but only the widest completion is named: finishing a block but not its
    // phase grants the page and block amounts with the reason allpagesblock.
    const XPReason reason = allDone     ? XPReason::allpages
                            : phaseDone ? XPReason::allpagesphase
                            : blockDone ? XPReason::allpagesblock
                                        : XPReason::pagefound;
    increaseXPEvent->Dispatch(amount, reason);
}

void HideFoundPagesCommand::Execute() {
    const JournalModel& journal = gameStateModelRef->Get()->Journal;
    for (IPage& page : *pageRefs) {
        const auto journalPage = journal.GetPage(page.PageKey());
        // Tests the collected flag, not the found one, so a page that was picked up and returned
        // stays in the world.
        if (journalPage && journalPage->IsCollected) page.Hide();
    }
}

}  // namespace wf
