/*
 * Carries out the steps of a move from one area to another. The request is kept in
 * TransitionStatus, which the later commands read, while BlockStatus holds the area left and the
 * area entered. SetCurrentAreaCommand must run before MoveCameraToAreaCommand, which tells the
 * direction of the ride from the area that is already current.
 */
#include "shell/scenes/transition_commands.h"

#include "engine/core/log.h"
#include "world/areas/actor.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_train_view.h"
#include "world/camera/curve_path.h"
#include "world/camera/strafer.h"

namespace wf {

void UpdateTransitionStatusCommand::Execute() {
    *transitionStatus = {*request};
}

void StrafeAlongPathIfNeededCommand::ExecuteOverTime() {
    const TransitionStatus& status = *transitionStateModel;
    // The chain is held until Release, so it must be called here too when there is no path to
    // ride.
    if (!status.StrafeAlongPath) return Release();
    cameraTrainRef->Get()->MoveAlongPath(status.CurvePath, status.StartProgress, status.EndProgress,
                                         EasingType::EaseInOutSine, {this, &Command::Release});
}

void SetCurrentAreaCommand::Execute() {
    // Kept as a copy, because CurrentArea is replaced below and the groups are compared after
    // that.
    const Handle<IArea> current = blockStatus->CurrentArea;
    blockStatus->PreviousArea = current;
    const Ptr<AreaTransition> transition = transitionStateModel->AreaTransition.Get();
    if (!transition || (!transition->StartArea() && !transition->EndArea())) {
        return Fail("Can't transition as the transition does not have any target area set.");
    }
    // With start A and end B, a player in A goes forward to B, and a player in B goes back to A.
    // Without a start area the way is always forward, so from B itself it fails just below.
    const bool isForward = !transition->StartArea() || transition->EndArea() != current.Get();
    const auto target = isForward ? transition->EndArea() : transition->StartArea();
    if (isForward && target == current.Get()) {
        return Fail("Can't transition as the transition does not have any other target area than the current area.");
    }
    // Catches a missing target, and a transition whose start and end are both the current area.
    if (!target || target == current.Get()) {
        return Fail("Something went wrong. Can't compute transition from current area.");
    }

    cameraStatus->TargetStrafeProgress =
        isForward ? transition->ProgressInEndArea() : transition->ProgressInStartArea();
    blockStatus->CurrentArea = target;
    if (target->AreaGroup() != current->AreaGroup()) areaGroupExitedEvent->Dispatch();
}

// Each call comes before CurrentArea is replaced, so the strafer read here is that of the area the
// player is still in.
void SetCurrentAreaCommand::Fail(std::string_view message) {
    Log::Write(LogLevel::Error, message);
    // Leaving the state puts the camera at its target, which must be where it stands.
    cameraStatus->TargetStrafeProgress = blockStatus->CurrentArea->GetStrafer()->Progress();
    Abort();
}

void MoveCameraToAreaCommand::Execute() {
    AreaTransition& transition = *transitionStateModel->AreaTransition;
    // The target is already current: for a ride from A to end B, CurrentArea is B, so the path is
    // followed forward.
    const bool isForward = transition.EndArea() == blockStatus->CurrentArea.Get();
    // A push hands its speed on; an area that moves on by itself starts from rest.
    const auto easing =
        blockStatus->PreviousArea->AutoTransition() ? EasingType::EaseInOutSine : EasingType::EaseOutSine;
    cameraTrainRef->Get()->MoveAlongPath(transition.GetCurvePath(), isForward, easing, {});
    // A one-shot path serves a single ride; it is cleared after the camera has been given it.
    transition.SetOneShotCurvePath(nullptr);
}

void DispatchTransitionTriggerCommand::Execute() {
    for (ITransitionTrigger& trigger : *transitionTriggerRefs) {
        if (trigger.Transition() == transitionStatus->AreaTransition.Get()) trigger.Dispatch();
    }
}

void AbortIfNoCinematicTransitionCommand::Execute() {
    const auto& transition = transitionStateModel->AreaTransition;
    // A missing transition counts as not cinematic, and is tested first so that it is not
    // dereferenced.
    if (!transition || !transition->IsCinematic()) Abort();
}

}  // namespace wf
