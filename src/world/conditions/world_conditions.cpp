/*
 * Answers yes-or-no questions about the saved game and about actors. Block and phase conditions
 * turn an enum value into text and compare it, in lower case, with what the game state holds at
 * that moment. The actor condition looks its actor up by id on each call and compares the act
 * count with a limit.
 */
#include "world/conditions/world_conditions.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/object_id.h"
#include "gamedata/save/game_state_model.h"
#include "world/actors/actor_view.h"

namespace wf {
namespace {

// The entry must contain the name, not the other way round: the name "Park" is found in an entry
// "OldPark", but "OldPark" is not found in "Park". An empty list names nothing.
template <class Enum>
bool Names(const std::vector<std::string>& entries, Enum value) {
    const std::string name = Utf8::ToLower(ToText(value));
    return std::ranges::any_of(
        entries, [&](const std::string& entry) { return Utf8::ToLower(entry).find(name) != std::string::npos; });
}

}  // namespace

WF_COMPONENT(VisitedCondition);
WF_COMPONENT(HasNotVisitedCondition);
WF_COMPONENT(AccessibleCondition);
WF_COMPONENT(BlockCondition);
WF_COMPONENT(ActorCondition);

void VisitCondition::Describe(Fields& f) {
    f("blockType", blockType);
    f("phaseType", phaseType);
}

// Each lookup must come out as `visited`. With a block that is listed and a phase that is not,
// both `IsEach(true)` and `IsEach(false)` are false, so the two conditions built on this are not
// opposites.
bool VisitCondition::IsEach(bool visited) const {
    const GameStateModel& gameState = *gameStateModelRef->Get();
    const bool blockIs = Names(gameState.VisitedBlocks, blockType) == visited;
    if (phaseType == ConditionPhaseType::Any) return blockIs;
    const bool phaseIs = Names(gameState.VisitedPhases, phaseType) == visited;
    return phaseIs && (blockIs || blockType == ConditionBlockType::Any);
}

bool AccessibleCondition::Check() {
    return Names(gameStateModelRef->Get()->AccessibleBlocks, blockType);
}

bool BlockCondition::Check() {
    // The whole name must match here, unlike in the saved lists, where a part of an entry is
    // enough.
    return Utf8::ToLower(gameStateModelRef->Get()->CurrentBlock) == Utf8::ToLower(ToText(block));
}

void ActorCondition::Describe(Fields& f) {
    f("checkType", checkType);
    f("actCountCondition", actCountCondition);
    f("targetActorId", targetActorId);
}

bool ActorCondition::Check() {
    const Ptr<ActorView> actor = FindActor();
    if (!actor) {
        Log::Error("The condition {} finds no actor {}.", Object().HierarchyPath(), targetActorId);
        return false;
    }
    const int count = actor->ActCount();
    switch (checkType) {
        case ActCountCheck::MoreThanOrEqual: return count >= actCountCondition;
        case ActCountCheck::MoreThan: return count > actCountCondition;
        case ActCountCheck::Equals: return count == actCountCondition;
        case ActCountCheck::LessThan: return count < actCountCondition;
        case ActCountCheck::LessThanOrEqual: return count <= actCountCondition;
    }
    // Reached only by a value outside the five cases.
    return false;
}

// Null when no object has the id and also when the object has no `ActorView`. `Valid` uses this
// lookup directly and so skips the error that `Check` logs.
Ptr<ActorView> ActorCondition::FindActor() const {
    const Ptr<SceneObject> object = ObjectId::TryFind(targetActorId);
    return object ? object->GetComponent<ActorView>() : nullptr;
}

}  // namespace wf
