/*
 * Answers questions about the player's progress by reading the injected game state afresh at each
 * Check, so no answer is cached here. Conditions on named pages share one lookup by key, while
 * those on a block, a phase or the whole journal leave the counting to the journal. Several build
 * a label from their settings, which SetName gives to the scene object. The last class is a view,
 * not a condition: a frame after Initialize it finds a phase's PageAmountCondition and writes the
 * required amount into a localised sentence.
 */
#include "journal/triggers/page_conditions.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/color_helper.h"
#include "framework/helpers/text_helper.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "world/phases/phase_conditions.h"

namespace wf {

WF_COMPONENT(CollectedAllPagesCondition);
WF_COMPONENT(CollectedAllPagesInBlockCondition);
WF_COMPONENT(CollectedAllPagesInPhaseCondition);
WF_COMPONENT(PageAmountCondition);
WF_COMPONENT(PageKeyCondition);
WF_COMPONENT(PageKeysCondition);
WF_COMPONENT(UpdatedAnswerCondition);
WF_COMPONENT(TotalWordsWrittenCondition);
WF_COMPONENT(SetTextToPhasePageAmountCondition);

namespace {

/// Gives the object the label only when it has another name, so that a settled list is left alone.
void Rename(SceneObject& object, const std::string& label) {
    if (object.Name() != label) object.SetName(label);
}

// Scans in journal order, skips empty entries and returns the first match, or null. The journal
// keeps ownership, so use the pointer at once rather than storing it.
const PageModel* PageWithKey(const JournalModel& journal, const std::string& key) {
    for (const JournalModel::Page& page : journal.Pages) {
        if (page && page->PageKey == key) return page.get();
    }
    return nullptr;
}

// A key the journal does not hold counts as not collected, so a mistyped key keeps its condition
// unmet instead of failing loudly.
bool IsCollected(const JournalModel& journal, const std::string& key) {
    const PageModel* page = PageWithKey(journal, key);
    return page && page->IsCollected;
}

}  // namespace

bool CollectedAllPagesCondition::Check() {
    return gameStateModelRef->Get()->Journal.CollectedAllPages();
}

bool CollectedAllPagesInBlockCondition::Check() {
    const GameStateModel& gameState = *gameStateModelRef->Get();
    return gameState.Journal.AreAllPagesInBlockFound(gameState.CurrentPhase, gameState.CurrentBlock);
}

bool CollectedAllPagesInPhaseCondition::Check() {
    // The phase's name is lower-cased to match the form of the journal's phase keys.
    return gameStateModelRef->Get()->Journal.AreAllPagesInPhaseCollected(Utf8::ToLower(ToText(phase)));
}

void PageAmountCondition::Describe(Fields& f) {
    f("pageAmountConditionRequirement", pageAmountConditionRequirement);
    f("requiredPagesAmount", requiredPagesAmount);
    f("pagesRequiredAmountText", pagesRequiredAmountText);
}

void PageAmountCondition::Initialize() {
    WriteRequiredAmount();
}

void PageAmountCondition::WriteRequiredAmount() {
    if (pagesRequiredAmountText) pagesRequiredAmountText->SetText(std::to_string(requiredPagesAmount));
}

int PageAmountCondition::GetPagesFoundAmount() const {
    return gameStateModelRef->Get()->Journal.GetCollectedPageCount();
}

// Rewrites the shown amount first, so the text follows the setting at every check. Both bounds
// include the amount: with 5 required, 5 found pages pass as minimum and as maximum, 4 only as
// maximum, 6 only as minimum.
bool PageAmountCondition::Check() {
    WriteRequiredAmount();
    switch (pageAmountConditionRequirement) {
        case PageAmountConditionRequirement::countIsMinimal: return GetPagesFoundAmount() >= requiredPagesAmount;
        case PageAmountConditionRequirement::countIsMaximal: return GetPagesFoundAmount() <= requiredPagesAmount;
    }
    return false;
}

// With 5 required and the minimum setting this gives "Found 5 Pages - Minimum".
std::string PageAmountCondition::Label() const {
    std::string label = fmt::format("Found {} Pages", requiredPagesAmount);
    switch (pageAmountConditionRequirement) {
        case PageAmountConditionRequirement::countIsMinimal: return label + " - Minimum";
        case PageAmountConditionRequirement::countIsMaximal: return label + " - Maximum";
    }
    return label;
}

void PageAmountCondition::SetName() {
    Rename(Object(), Label());
}

bool PageKeyCondition::Check() {
    return IsCollected(gameStateModelRef->Get()->Journal, pageKey);
}

std::string PageKeyCondition::Label() const {
    return "Found Page Key \"" + pageKey + "\"";
}

void PageKeyCondition::SetName() {
    Rename(Object(), Label());
}

bool PageKeysCondition::Check() {
    const JournalModel& journal = gameStateModelRef->Get()->Journal;
    for (const std::string& key : pageKeys) {
        // The first uncollected or unknown key settles the answer; a key listed twice changes
        // nothing.
        if (!IsCollected(journal, key)) return false;
    }
    return true;
}

// One empty key makes the whole list invalid, but a list without keys is valid.
bool PageKeysCondition::Valid() const {
    for (const std::string& key : pageKeys) {
        if (key.empty()) return false;
    }
    return true;
}

bool UpdatedAnswerCondition::Check() {
    const PageModel* page = PageWithKey(gameStateModelRef->Get()->Journal, pageKey);
    return page && page->IsAnswerUpdated;
}

std::string UpdatedAnswerCondition::Label() const {
    return "Updated answer to Page Key \"" + pageKey + "\"";
}

void UpdatedAnswerCondition::SetName() {
    Rename(Object(), Label());
}

bool TotalWordsWrittenCondition::Check() {
    // Reaching the count is enough: with 100 required, 99 fails and 100 holds.
    return gameStateModelRef->Get()->WordsWritten >= requiredWordCount;
}

std::string TotalWordsWrittenCondition::Label() const {
    return fmt::format("Written {} in total", requiredWordCount);
}

void TotalWordsWrittenCondition::SetName() {
    Rename(Object(), Label());
}

void SetTextToPhasePageAmountCondition::Describe(Fields& f) {
    f("text", text);
    f("phaseType", phaseType);
    f("pageAmountHighlightColor", pageAmountHighlightColor);
    f("localizationKey", localizationKey);
}

void SetTextToPhasePageAmountCondition::Initialize() {
    // Stopping the earlier wait first leaves at most one pending write when Initialize runs again.
    waiting.Stop();
    waiting = CoroutineHelper::DelayFrame({this, [this] { SetTextFromCondition(); }});
}

void SetTextToPhasePageAmountCondition::SetTextFromCondition() {
    Ptr<GlobalPhaseSwitchConditionContainer> container = GlobalPhaseSwitchConditionContainer::Instance();
    Ptr<const PhaseSwitchConditionNode> node = container ? container->GetPhaseSwitchConditionNode(phaseType) : nullptr;
    const PageAmountCondition* amount = nullptr;
    if (node) {
        for (const Handle<Condition>& condition : node->Conditions) {
            // The cast picks out the first page amount condition among the node's mixed
            // conditions; later ones are ignored.
            if ((amount = dynamic_cast<const PageAmountCondition*>(condition.Get()))) break;
        }
    }
    // One warning covers three cases: no container, no node for the phase, or no such condition in
    // the node. The text then keeps what it showed.
    if (!amount) {
        Log::Warning("Cant find PageAmountCondition in {} ConditionNode Conditions", ToText(phaseType));
        return;
    }
    if (!text) return;
    const std::string shown = fmt::format("<color={}>{}</color>", ColorHelper::ColorToHex(pageAmountHighlightColor),
                                          amount->RequiredPagesAmount());
    // The placeholder is replaced in a local copy, so the localised text keeps its "[value]" for
    // the next use. With 12 required, "Find [value] pages" shows 12 wrapped in the colour tag.
    std::string sentence = localizationModelRef->Get()->GetText(localizationKey);
    StringHelper::ReplaceAll(sentence, "[value]", shown);
    text->SetText(sentence);
}

}  // namespace wf
