#pragma once

#include "engine/core/enum.h"
#include "framework/helpers/condition.h"
#include "gamedata/records/condition_types.h"

// What condition sets, missions and phase switches may ask of the journal. "Found" means collected.
namespace wf {

struct GameStateModel;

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

/// Compares the number of collected pages of the whole journal with an amount.
class PageAmountCondition : public Condition {
public:
    void Describe(Fields& f) override;
    bool Check() override;

    int RequiredPagesAmount() const { return requiredPagesAmount; }
    int GetPagesFoundAmount() const;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    PageAmountConditionRequirement pageAmountConditionRequirement = PageAmountConditionRequirement::countIsMinimal;
    int requiredPagesAmount = 0;
};

}  // namespace wf
