#pragma once

#include "engine/core/enum.h"
#include "framework/helpers/condition.h"
#include "gamedata/records/condition_types.h"

// A saved list names a block or a phase when one of its entries contains that name, in any letter case.
namespace wf {

class ActorView;
struct GameStateModel;

/// Asks about a block and a phase. A phase of `Any` leaves the phase out; so does a block of `Any` beside a phase.
class VisitCondition : public Condition {
public:
    void Describe(Fields& f) override;

    ConditionBlockType TargetBlock() const { return blockType; }
    ConditionPhaseType TargetPhase() const { return phaseType; }

protected:
    bool IsEach(bool visited) const;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    ConditionBlockType blockType = ConditionBlockType::Any;
    ConditionPhaseType phaseType = ConditionPhaseType::Any;
};

/// Both have been visited, not necessarily together.
class VisitedCondition : public VisitCondition {
public:
    bool Check() override { return IsEach(true); }
};

/// Neither has been visited.
class HasNotVisitedCondition : public VisitCondition {
public:
    bool Check() override { return IsEach(false); }
};

class AccessibleCondition : public Condition {
public:
    void Describe(Fields& f) override { f("blockType", blockType); }
    bool Check() override;

    ConditionBlockType TargetBlock() const { return blockType; }

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    ConditionBlockType blockType = ConditionBlockType::Any;
};

/// The player is in that block.
class BlockCondition : public Condition {
public:
    void Describe(Fields& f) override { f("block", block); }
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    ConditionBlockType block = ConditionBlockType::Any;
};

WF_ENUM(ActCountCheck, MoreThanOrEqual, MoreThan, Equals, LessThan, LessThanOrEqual);

/// Compares how often an actor has acted with a count. The actor may be created later than the condition; if it is
/// missing when asked, that is logged and the answer is no.
class ActorCondition : public Condition {
public:
    void Describe(Fields& f) override;
    bool Check() override;
    bool Valid() const override { return FindActor(); }

private:
    Ptr<ActorView> FindActor() const;

    ActCountCheck checkType = ActCountCheck::MoreThanOrEqual;
    int actCountCondition = 1;
    std::string targetActorId;
};

}  // namespace wf
