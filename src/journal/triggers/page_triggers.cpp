/*
 * Decides which registered triggers fire after a page is collected. Views join the shared holder
 * in Initialize, and the command walks it, comparing page keys or counting collected pages anew
 * for each count trigger. The count includes the new page only if the journal marked it collected
 * before the command runs.
 */
#include "journal/triggers/page_triggers.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "gamedata/save/game_state_model.h"
#include "journal/pages/page.h"

namespace wf {
namespace {

/// The phase and block keys of the journal are the lower-cased names of these values.
int CollectedCount(const JournalModel& journal, ConditionPhaseType phase, ConditionBlockType block) {
    const std::string phaseKey = Utf8::ToLower(ToText(phase));
    const std::string blockKey = Utf8::ToLower(ToText(block));
    int count = 0;
    for (const JournalModel::Page& page : journal.Pages) {
        if (!page->IsCollected) continue;
        // Any is tested before the keys, since no key comparison applies to it; the block is then
        // ignored too.
        if (phase == ConditionPhaseType::Any) {
            ++count;
        } else if (page->PhaseKey == phaseKey && (block == ConditionBlockType::Any || page->BlockKey == blockKey)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

WF_COMPONENT(PageTriggerView);

void PageTriggerView::Describe(Fields& f) {
    f("pageKey", pageKey);
    f("amount", amount);
    f("blockType", blockType);
    f("phaseType", phaseType);
    f("triggerKey", triggerKey);
}

void PageTriggerView::Initialize() {
    Join(pageTriggerRefs, this);
}

void DispatchPageTriggerCommand::Execute() {
    const Handle<IPage>& page = *collectedPage;
    // The counts do not need the view; only a trigger for one page does.
    if (!page) Log::Warning("A page was collected, but its view is gone: only the count triggers can fire.");
    const std::string pageKey = page ? page->PageKey() : "";
    const JournalModel& journal = gameStateModelRef->Get()->Journal;
    for (IPageTrigger& trigger : *pageTriggerRefs) {
        // A trigger with a key never falls through to the count. When the view is gone, pageKey is
        // empty and so matches none of these.
        if (!trigger.PageKey().empty()) {
            if (trigger.PageKey() == pageKey) trigger.Dispatch();
        } else if (CollectedCount(journal, trigger.Phase(), trigger.Block()) >= trigger.Amount()) {
            trigger.Dispatch();
        }
    }
}

}  // namespace wf
