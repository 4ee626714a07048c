/*
 * Moves the player into a neighbouring area. The entry chain puts the old area to rest, makes the
 * new one current, refreshes what depends on it and starts the camera. It does not wait for the
 * ride, whose end the root listens for. Leaving the state places the camera and records where the
 * player is.
 */
#include "shell/scenes/transition_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/general_button_commands.h"
#include "graffiti/surface/wall_commands.h"
#include "guides/dialog/guardian_commands.h"
#include "journal/polaroids/polaroid_commands.h"
#include "shell/scenes/transition_commands.h"
#include "world/actors/trigger_commands.h"
#include "world/areas/area_analytics_commands.h"
#include "world/areas/area_commands.h"
#include "world/areas/current_area_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/hints/hint_commands.h"

// clang-format off
namespace wf {

void TransitionContext::SetBindings() {
    Context::SetBindings();
    Bind<TransitionFailedEvent>();

    // Commands on the current area mean the old one before SetCurrentAreaCommand and the new one
    // after it; hence the two calls for the wall resolution. An abort becomes
    // TransitionFailedEvent, which the root answers by idling.
    On<EnterContextSignal>()
        .Do<SetCurrentAreaWallsResolutionModeCommand>(false)
        .Do<SetGeneralButtonsEnabledCommand>(false)
        .Do<SetCurrentAreaGuardianVisibleCommand>(false)
        .Do<StrafeAlongPathIfNeededCommand>()
        .Do<SetCurrentAreaCommand>()
        .Do<UpdateEntrancesOfCurrentAreaRefsCommand>()
        .Do<UpdateWallsOfCurrentAreaRefsCommand>()
        .Do<UpdatePolaroidCamerasOfCurrentAreaRefsCommand>()
        .Do<UpdateGuardianOfCurrentAreaRefCommand>()
        .Do<UpdateIdleHintOfCurrentAreaCommand>()
        .Do<UpdateObstructionHintOfCurrentAreaCommand>()
        .Do<MoveCameraToAreaCommand>()
        .Do<UpdateCameraZoomValuesCommand>()
        .Do<DispatchTransitionTriggerCommand>()
        .Do<UpdateMoodCommand>()
        .Do<SetCurrentAreaWallsResolutionModeCommand>(true)
        .Do<SetCurrentLocationAnalyticsCommand>()
        .Do<RecordAreaVisitedAnalyticCommand>()
        .OnAbort<DispatchSignalCommand<TransitionFailedEvent>>();

    // A chain of its own, so that aborting for an ordinary transition does not count as a failure.
    On<EnterContextSignal>()
        .Do<AbortIfNoCinematicTransitionCommand>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false);

    // The save keeps the area before the credits or the title, so that a new start passes them again.
    On<LeaveContextSignal>()
        .Do<AbortIfAreaCreditsCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsAvailable)
        .Do<UpdateGameStateAreaCommand>();

    // Kept apart from the chain above, whose aborts would otherwise skip the camera in credits and
    // title areas.
    On<LeaveContextSignal>()
        .Do<SetCameraStraferCommand>()
        .Do<UpdateGameSaveAreaPositionCommand>();

    On<TriggerTransitionEvent>()
        .Do<DispatchTriggerEventCommand>();
}

}  // namespace wf
