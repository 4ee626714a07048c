/*
 * Turns a drag into page turns. Each step adds to the window's flip value; the drag's end asks for
 * a turn or lets the page return, and separate commands move the journal's page index and play the
 * turn. Special pages lie below index 0, with the contents lowest and the blank page next to the
 * collected ones. The window is looked up on each run, and commands that need it do nothing
 * without it.
 */
#include "journal/book/journal_flip_commands.h"

#include <algorithm>

#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr int kToc = static_cast<int>(JournalModel::SpecialPage::toc);
constexpr int kBlank = static_cast<int>(JournalModel::SpecialPage::blank);

int IndexOf(const JournalModel& journal, const JournalModel::Page& page, int otherwise) {
    return page ? journal.GetPageIndex(page) : otherwise;
}

/// The index of the collected page after (or before) `from`, looking no further than the list's end; -1 for none.
int NextCollected(const JournalModel& journal, int from, int step) {
    // Collected pages may have gaps between them: from 2 with step 1, an uncollected 3 and a
    // collected 4 give 4.
    for (int index = from + step; index >= 0 && index < std::ssize(journal.Pages); index += step) {
        if (journal.Pages[index]->IsCollected) return index;
    }
    return -1;
}

}  // namespace

void FlipJournalPageBasedOnInputCommand::Execute() {
    const Ptr<IJournalWindowUI> window = journalWindowUIRef->Live();
    if (!window) return;
    window->SetFlip(window->Flip() + *flipFactor);
    const JournalModel& journal = gameStateRef->Get()->Journal;
    if (*flipFactor < 0 && journal.CurrentPageIndex == kToc) window->SetFlip(0);
    if (*flipFactor > 0 && journal.CurrentPageIndex >= window->LastFoundPageIndex() - 1) window->SetFlip(0);
}

void DispatchSwitchPageInputEventBasedOnFlipFactorCommand::Execute(float flipFactorToSwitch) {
    const Ptr<IJournalWindowUI> window = journalWindowUIRef->Live();
    if (!window) return;
    // Read before the reset, so that the decision rests on where the drag left the page.
    const float flip = window->Flip();
    window->ResetFlipFactor();
    // Both bounds are inclusive: with a threshold of 0.3, a flip of 0.3 turns right, -0.3 turns
    // left and 0.29 returns to rest.
    if (flip >= flipFactorToSwitch) {
        flipJournalPageRightInputEvent->Dispatch();
    } else if (flip <= -flipFactorToSwitch) {
        flipJournalPageLeftInputEvent->Dispatch();
    } else {
        window->ResetFlipOverTime();
    }
}

void TraverseJournalPageCommand::Execute(bool traverseForward) {
    JournalModel& journal = gameStateRef->Get()->Journal;
    const int i = journal.CurrentPageIndex;
    int result = 0;
    if (traverseForward) {
        if (i == kBlank) {
            result = IndexOf(journal, journal.GetTopMostFoundPage(), 0);
        } else if (i < kBlank || journal.IsBottomMostFoundPage(i)) {
            result = i + 1;
        } else {
            const int next = NextCollected(journal, i, 1);
            result = next >= 0 ? next : i + 1;
        }
    } else {
        if (i <= 0) {
            result = i - 1;
        } else if (journal.IsTopMostFoundPage(i)) {
            result = kBlank;
        } else {
            const int previous = NextCollected(journal, i, -1);
            result = previous >= 0 ? previous : i - 1;
        }
    }
    // A step back from the contents is clamped to the same index, so no change is announced.
    journal.CurrentPageIndex = std::max(result, kToc);
    if (journal.CurrentPageIndex != i) journalPageChangedEvent->Dispatch();
}

void VisualFlipJournalPageCommand::ExecuteOverTime(bool traverseForward) {
    const Ptr<IJournalWindowUI> window = journalWindowUIRef->Live();
    // If the turn cannot start its callback never comes, so the command must release the chain
    // itself or it would wait forever.
    if (!window || !window->FlipToNextPage(traverseForward, {this, [this] { Release(); }})) Release();
}

void ResetJournalFlipCommand::Execute() {
    if (const auto window = journalWindowUIRef->Live()) {
        window->ResetFlipFactor();
        window->ResetFlipOverTime();
    }
}

void DestroySwitchPageInputCommand::Execute() {
    if (const auto input = switchPageInputRef->Live()) input->Destroy();
}

}  // namespace wf
