#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "framework/helpers/condition.h"
#include "gamedata/records/condition_types.h"

// What condition sets, missions and phase switches may ask of the journal. "Found" means collected.
namespace wf {

struct GameStateModel;
class LocalizationModel;
class Text;

/// No journal page is left uncollected.
class CollectedAllPagesCondition : public Condition {
public:
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
};

/// Every page of the current phase and block is collected; true where there are none.
class CollectedAllPagesInBlockCondition : public Condition {
public:
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
};

/// Every page of the phase is collected; true where there are none, and so always for `Any`.
class CollectedAllPagesInPhaseCondition : public Condition {
public:
    void Describe(Fields& f) override { f("phase", phase); }
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    ConditionPhaseType phase = ConditionPhaseType::Any;
};

WF_ENUM(PageAmountConditionRequirement, countIsMinimal = 0, countIsMaximal = 1);

/// Compares the number of collected pages of the whole journal with an amount, and shows the amount where asked.
class PageAmountCondition : public Condition {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    bool Check() override;

    int RequiredPagesAmount() const { return requiredPagesAmount; }
    int GetPagesFoundAmount() const;
    /// What condition lists call it, from its settings.
    std::string Label() const;
    void SetName();

private:
    void WriteRequiredAmount();

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    PageAmountConditionRequirement pageAmountConditionRequirement = PageAmountConditionRequirement::countIsMinimal;
    int requiredPagesAmount = 0;
    Handle<Text> pagesRequiredAmountText;
};

/// Holds once the page of that exact key is collected.
class PageKeyCondition : public Condition {
public:
    void Describe(Fields& f) override { f("pageKey", pageKey); }
    bool Check() override;
    bool Valid() const override { return !pageKey.empty(); }

    void PageKey(std::string key) { pageKey = std::move(key); }
    std::string Label() const;
    void SetName();

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::string pageKey;
};

/// Holds once every page of the list is collected; an empty list holds.
class PageKeysCondition : public Condition {
public:
    void Describe(Fields& f) override { f("pageKeys", pageKeys); }
    bool Check() override;
    bool Valid() const override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::vector<std::string> pageKeys;
};

/// Holds once the answer of that page was edited in the journal, whether the page is collected or not.
class UpdatedAnswerCondition : public Condition {
public:
    void Describe(Fields& f) override { f("pageKey", pageKey); }
    bool Check() override;

    void PageKey(std::string key) { pageKey = std::move(key); }
    std::string Label() const;
    void SetName();

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::string pageKey;
};

/// Holds once the player has written that many words, over all answers.
class TotalWordsWrittenCondition : public Condition {
public:
    void Describe(Fields& f) override { f("requiredWordCount", requiredWordCount); }
    bool Check() override;

    void SetRequiredWordCount(int count) { requiredWordCount = count; }
    std::string Label() const;
    void SetName();

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    int requiredWordCount = 0;
};

/// Shows how many pages the gate of a phase asks for, highlighted inside a localised sentence. It reads the gate a
/// frame after it arrives, once the gates are in place.
class SetTextToPhasePageAmountCondition : public View {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    void SetTextFromCondition();

    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    Handle<Text> text;
    ConditionPhaseType phaseType = ConditionPhaseType::Any;
    Color pageAmountHighlightColor = Color::White;
    std::string localizationKey;
    RoutineHandle waiting;
};

}  // namespace wf
