/*
 * Implements missions that send the player to find a page, revise an answer, reach a phase or
 * write more words. Each hands its conditions over in AddSubMissions and builds its texts from the
 * game state whenever they are asked for, so progress is not cached here. The find, reflect and
 * write missions also have an identifier: loading an empty one chooses a target from the current
 * game state, loading a filled one restores that target, and either way the condition is then
 * pointed at it. The phase mission takes its goal from its conditions alone.
 */
#include "journal/missions/page_missions.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"
#include "journal/pages/page.h"
#include "journal/triggers/page_conditions.h"
#include "world/areas/area.h"
#include "world/conditions/world_conditions.h"

namespace wf {

// The plain pointer keeps nothing alive, so callers fetch it anew for each text instead of storing
// it. Null stands for both an empty id and a page the journal lacks.
const PageModel* PageMission::Page() const {
    return Id().empty() ? nullptr : GameState().Journal.GetPage(Id()).get();
}

std::string PageMission::PageTitle() const {
    const auto library = pageMetaLibraryRef->Get();
    // A damaged save may name a page that is in no journal: it has no title, which is not a fault of the content.
    const auto title = library && Page() ? library->GetTitle(Id()) : std::nullopt;
    // A missing library, page or title all end here as an empty string.
    return title.value_or("");
}

bool PageMission::IsNearPage() const {
    const PageModel* page = Page();
    const GameStateModel& gameState = GameState();
    // Only the current block and phase are lowered, so the page's own keys must already be in
    // lower case to match.
    return page && Utf8::ToLower(gameState.CurrentBlock) == page->BlockKey &&
           Utf8::ToLower(gameState.CurrentPhase) == page->PhaseKey;
}

std::string PageMission::PagePlaceName() const {
    Ptr<IPage> last;
    // The loop does not stop at a match: if several views share the key, the one registered last
    // names the place.
    for (IPage& page : *pages) {
        if (page.PageKey() == Id()) last = &page;
    }
    // Each step from page to area to group may be missing; a gap anywhere leads to the empty name
    // key.
    const Ptr<IArea> area = last ? last->ParentArea() : nullptr;
    const Ptr<IAreaGroup> group = area ? area->AreaGroup() : nullptr;
    return Localized(group ? group->NameKey() : "");
}

namespace {

/// Find a page not yet collected, in a block that is open and a phase that has been seen.
class FindMission : public PageMission {
public:
    void Describe(Fields& f) override {
        PageMission::Describe(f);
        f("pageKeyCondition", pageKeyCondition);
    }

    void LoadMissionIdentifier(const std::string& id) override {
        // The identifier is taken first because the condition is then given Id(). With no page to
        // choose, the id is empty and Page() returns null.
        TakeIdentifier(id.empty() ? ChooseTarget() : id);
        if (pageKeyCondition) pageKeyCondition->PageKey(Id());
    }

    std::string GetLocalizedSubMissionDescription(int index) const override {
        return FillPlaceholders(Localized(SubMissionKey(index)), {PageTitle()});
    }

    std::string GetLocalizedHint() const override {
        if (IsNearPage()) return FillPlaceholders(Localized(MissionKey("hint-warm")), {PagePlaceName()});
        // A missing page also gets this far, since IsNearPage is false for it.
        const PageModel* page = Page();
        if (!page) return "";
        return FillPlaceholders(Localized(MissionKey("hint-cold")),
                                {Localized(page->BlockKey), Localized(page->PhaseKey)});
    }

private:
    void AddSubMissions() override { subMissions.emplace_back(pageKeyCondition.Get()); }

    std::string ChooseTarget() const {
        const GameStateModel& gameState = GameState();
        const auto contains = [](const std::vector<std::string>& list, const std::string& entry) {
            return std::ranges::find(list, entry) != list.end();
        };
        // Candidates are gathered first so that each has a place in the draw. Keys are compared as
        // they stand, without lowering, so the block and phase lists must spell them as the pages
        // do.
        std::vector<std::string> found;
        for (const auto& page : gameState.Journal.Pages) {
            if (page && !page->IsCollected && contains(gameState.AccessibleBlocks, page->BlockKey) &&
                contains(gameState.VisitedPhases, page->PhaseKey))
                found.push_back(page->PageKey);
        }
        // Returning here keeps the draw from running over an empty range.
        if (found.empty()) return "";
        // The index stays valid only because the upper bound, the list's size, is itself never
        // drawn.
        return found[static_cast<size_t>(Random::Range(0, static_cast<int>(found.size())))];
    }

    Handle<PageKeyCondition> pageKeyCondition;
};

/// Go back to a collected page and change its answer.
class ReflectMission : public PageMission {
public:
    void Describe(Fields& f) override {
        PageMission::Describe(f);
        f("updatedAnswerCondition", updatedAnswerCondition);
    }

    void LoadMissionIdentifier(const std::string& id) override {
        TakeIdentifier(id.empty() ? ChooseTarget() : id);
        if (updatedAnswerCondition) updatedAnswerCondition->PageKey(Id());
    }

    std::string GetLocalizedSubMissionDescription(int index) const override {
        const PageModel* page = Page();
        if (!page) return "";
        // The page number is added outside the localized text, so page 12 ends in " (#12)" in
        // every language.
        return FillPlaceholders(Localized(SubMissionKey(index)), {PageTitle()}) + " (#" +
               std::to_string(page->PageNumber) + ")";
    }

    std::string GetLocalizedHint() const override { return Localized(MissionKey("hint")); }

private:
    void AddSubMissions() override { subMissions.emplace_back(updatedAnswerCondition.Get()); }

    std::string ChooseTarget() const {
        // Takes the first match in journal order, not a random one, so an unchanged journal gives
        // the same target again.
        for (const auto& page : GameState().Journal.Pages) {
            if (page && page->IsCollected && !page->IsAnswerUpdated) return page->PageKey;
        }
        return "";
    }

    Handle<UpdatedAnswerCondition> updatedAnswerCondition;
};

/// Collect so many pages, then reach a phase.
class PhaseMission : public BaseMission {
public:
    void Describe(Fields& f) override {
        BaseMission::Describe(f);
        f("pageAmountCondition", pageAmountCondition);
        f("visitedCondition", visitedCondition);
        f("image", image);
    }

    std::shared_ptr<Sprite> TargetImage() const override { return image.Shared(); }

    std::string GetLocalizedSubMissionDescription(int index) const override {
        if (index == 0 && pageAmountCondition) {
            const int required = pageAmountCondition->RequiredPagesAmount();
            // Capped at the requirement: 7 collected pages with 5 required read "(5/5)".
            const int collected = std::min(GameState().Journal.GetCollectedPageCount(), required);
            return FillPlaceholders(Localized(SubMissionKey(0)), {std::to_string(required)}) + " (" +
                   std::to_string(collected) + "/" + std::to_string(required) + ")";
        }
        // PhaseName reads the condition without a check of its own, so it has to be tested here
        // first.
        if (index == 1 && visitedCondition) return FillPlaceholders(Localized(SubMissionKey(1)), {PhaseName()});
        return "";
    }

    std::string GetLocalizedHint() const override {
        // The same target phase that PhaseName calls the outro also selects the final hint.
        const bool final = visitedCondition && visitedCondition->TargetPhase() == ConditionPhaseType::Normal;
        return Localized(MissionKey(final ? "hint-final" : "hint"));
    }

private:
    void AddSubMissions() override {
        // This order must match the indices used in the descriptions: 0 for the page amount, 1 for
        // the phase.
        subMissions.emplace_back(pageAmountCondition.Get());
        subMissions.emplace_back(visitedCondition.Get());
    }

    /// The morning after the last phase is the story's end, so it is named as such.
    std::string PhaseName() const {
        switch (visitedCondition->TargetPhase()) {
            case ConditionPhaseType::Normal: return Localized("outro");
            case ConditionPhaseType::Any: return Localized("");
            // Other phases use their enum name in lower case as the localization key.
            default: return Localized(Utf8::ToLower(ToText(visitedCondition->TargetPhase())));
        }
    }

    Handle<PageAmountCondition> pageAmountCondition;
    Handle<VisitedCondition> visitedCondition;
    Asset<Sprite> image;
};

/// Write some more words: the goal grows with what the player writes on a page, within bounds.
class WriteMission : public BaseMission {
public:
    void Describe(Fields& f) override {
        BaseMission::Describe(f);
        f("MinimumRequiredWords", MinimumRequiredWords);
        f("MaximumRequiredWords", MaximumRequiredWords);
        f("wordsWrittenCondition", wordsWrittenCondition);
    }

    // The identifier holds two totals, start and goal: "120-165" means 45 more words, counted from
    // 120. Keeping the start in it lets a restored mission show the same progress.
    void LoadMissionIdentifier(const std::string& id) override {
        const std::string target = id.empty() ? ChooseTarget() : id;
        if (target.empty()) return;
        const auto split = target.find(seperator);
        // Exactly one separator is accepted, which also turns away an identifier with a negative
        // number. This and the parse check return before anything is assigned, so a malformed
        // identifier leaves the former goal in place.
        if (split == std::string::npos || target.find(seperator, split + 1) != std::string::npos) return;
        const auto start = ParseAs<int>(target.substr(0, split));
        const auto goal = ParseAs<int>(target.substr(split + 1));
        if (!start || !goal) return;
        startWordCount = *start;
        wordCountTarget = *goal;
        TakeIdentifier(target);
        // The condition gets the absolute total, 165 in the example, not the 45 words still to
        // write.
        if (wordsWrittenCondition) wordsWrittenCondition->SetRequiredWordCount(wordCountTarget);
    }

    std::string GetLocalizedSubMissionDescription(int index) const override {
        // With "120-165" and 150 words in total, the text shows 30/45. The upper bound below is
        // held at 0 or more because std::clamp needs its bounds in order.
        const int goal = wordCountTarget - startWordCount;
        // A save from another device may hold fewer words than the goal began with.
        const int written = std::clamp(GameState().WordsWritten - startWordCount, 0, std::max(goal, 0));
        return FillPlaceholders(Localized(SubMissionKey(index)), {std::to_string(goal)}) + " (" +
               std::to_string(written) + "/" + std::to_string(goal) + ")";
    }

    // Both bounds limit the extra words asked for, not the player's total.
    int MinimumRequiredWords = 0;
    int MaximumRequiredWords = 0;

private:
    void AddSubMissions() override { subMissions.emplace_back(wordsWrittenCondition.Get()); }

    /// From the words written so far to as many again as a page takes on average.
    std::string ChooseTarget() const {
        const GameStateModel& gameState = GameState();
        const int pages = gameState.Journal.GetCollectedPageCount();
        // Without a collected page there is no average, and the division below would be by zero.
        if (pages == 0) return "";
        const int written = gameState.WordsWritten;
        // Divides as double so that the fraction survives until it is rounded up. 1000 words on 3
        // pages average 334; with bounds of 50 and 200 that becomes 200, and the identifier
        // "1000-1200".
        const int average = static_cast<int>(std::ceil(static_cast<double>(written) / pages));
        // If the maximum is set below the minimum, the minimum wins, which keeps the bounds in the
        // order std::clamp needs.
        const int more =
            std::clamp(average, MinimumRequiredWords, std::max(MinimumRequiredWords, MaximumRequiredWords));
        return std::to_string(written) + seperator + std::to_string(written + more);
    }

    // Must be a character that a printed word count does not contain, or loading would split the
    // identifier wrongly.
    const char seperator = '-';
    int startWordCount = 0;
    int wordCountTarget = 0;
    Handle<TotalWordsWrittenCondition> wordsWrittenCondition;
};

}  // namespace

WF_COMPONENT(FindMission);
WF_COMPONENT(ReflectMission);
WF_COMPONENT(PhaseMission);
WF_COMPONENT(WriteMission);

}  // namespace wf
