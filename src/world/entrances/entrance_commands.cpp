/*
 * Carries out the entrance commands: checking that an entrance belongs to the current area, fading
 * arrows, and asking for a move through an entrance. Fading goes through the entrance, which picks
 * the arrow on the player's side.
 */
#include "world/entrances/entrance_commands.h"

#include "engine/core/log.h"
#include "world/areas/area_transition.h"
#include "world/camera/strafer.h"

namespace wf {

void AbortIfAreaEntranceIsNotInAreaCommand::Execute() {
    if (!entranceRefs->Contains(*entrance)) Abort();
}

void SetUnlockedEntranceVisibleCommand::Execute(bool visible) {
    IAreaEntrance& way = **entrance;
    if (!way.IsLocked()) way.SetVisible(visible);
}

void SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand::Execute() {
    for (IAreaEntrance& entrance : *entranceRefs) {
        // Entrances out of view are hidden, not skipped; locked ones keep their state.
        if (!entrance.IsLocked()) entrance.SetVisible(entrance.IsInView());
    }
}

void HideAllEntrancesInCurrentAreaCommand::Execute() {
    // Locked entrances are hidden too.
    for (IAreaEntrance& entrance : *entranceRefs) entrance.SetVisible(false);
}

void RequestMoveToAreaOfAreaEntranceCommand::Execute() {
    const IAreaEntrance& way = **entrance;
    const Ptr<AreaTransition> transition = way.TransitionReference();
    // Must come before the areas are used: without a transition both are null and the next lines
    // would dereference them.
    if (!transition) {
        Log::Warning("{}'s transitionReference is null", way.GetGameObject().Name());
        return Abort();
    }
    const bool isForward = way.MovingForward();
    // Taken from the area the player is in, so both progresses below lie on the same path.
    const IStrafer& strafer = *(isForward ? way.StartArea() : way.EndArea())->GetStrafer();
    moveToAreaRequest->Dispatch({
        .AreaTransition = transition,
        .StrafeAlongPath = true,
        .CurvePath = strafer.GetCurvePath(),
        .StartProgress = strafer.Progress(),
        .EndProgress = isForward ? transition->ProgressInStartArea() : transition->ProgressInEndArea(),
    });
}

}  // namespace wf
