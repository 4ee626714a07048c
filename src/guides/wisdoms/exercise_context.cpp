/*
 * Wires a visit as chains of commands, each started by an event. Entering leads to a talk, a yes
 * leads through scene loading, check-in, exercise, second check-in and unloading to a second talk,
 * and the endings meet in `ExerciseDoneEvent`. Where several chains listen to one event, the abort
 * commands at their head choose between them. The chains share `ExerciseStatus` and
 * `ExerciseRoadStatus`, so a flag must be set before the event that makes another chain read it.
 */
#include "guides/wisdoms/exercise_context.h"

#include "framework/core/context_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_commands.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/exercises/exercise_bindings.h"
#include "guides/exercises/exercise_commands.h"
#include "guides/exercises/exercise_signals.h"
#include "guides/exercises/exercise_status.h"
#include "guides/exercises/exercise_ui.h"
#include "guides/moods/mood_commands.h"
#include "guides/moods/mood_signals.h"
#include "guides/wisdoms/exercise_road_commands.h"
#include "guides/wisdoms/exercise_run_commands.h"
#include "guides/wisdoms/wisdom.h"
#include "guides/wisdoms/wisdom_commands.h"
#include "guides/wisdoms/wisdom_dialog_context.h"
#include "journal/liveliness_commands.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"
#include "world/input/movement_commands.h"

// clang-format off
namespace wf {

void ExerciseContext::SetBindings() {
    Context::SetBindings();
    Bind<ExerciseStatus>();
    Bind<ExerciseRoadStatus>();
    Bind<ExerciseDoneEvent>();
    BindExerciseScreens(*this);

    BindTalk();
    BindExercise();
    BindUnavailableExercise();
    BindEnd();
}

void ExerciseContext::BindTalk() {
    // Stores the wisdom that the guards of the entry chains below test, so it has to come before
    // them. The sound changes made here are undone on `LeaveContextSignal`.
    On<EnterContextSignal>()
        .Do<SetMusicVolumeCommand>(0.f, false)
        .Do<SilenceCitySoundCommand>()
        .Do<SetExerciseTypeCommand>()
        .Do<SetExerciseStatusWisdomToCurrentWisdomCommand>()
        .Do<ResetDialogStatusCommand>()
        .Do<ResetCameraStrafeCommand>(true);

    // Without a pigeon there is nobody to talk to.
    On<EnterContextSignal>()
        .Do<AbortIfExerciseStatusHasWisdomCommand>()
        .Dispatch<ExerciseDoneEvent>();

    // This chain and the next have opposite seen guards, so one of them opens the talk. An unseen
    // wisdom first grabs attention and gets 3 seconds; a seen one is talked to without the wait.
    On<EnterContextSignal>()
        .Do<AbortIfExerciseStatusHasNoWisdomCommand>()
        .Do<AbortIfSeenWisdomCommand>()
        .Do<GrabAttentionCurrentAreaWisdomsCommand>()
        .Do<LookAtWisdomCommand>()
        .Do<WaitForSecondsCommand>(3.f)
        .AddContext<WisdomDialogContext>();

    On<EnterContextSignal>()
        .Do<AbortIfExerciseStatusHasNoWisdomCommand>()
        .Do<AbortIfNotSeenWisdomCommand>()
        .Do<LookAtWisdomCommand>()
        .AddContext<WisdomDialogContext>();
}

void ExerciseContext::BindExercise() {
    // The background has to exist before its visibility is set, and it is brought to 1 before the
    // scene is loaded. The road goes on when `ExerciseSceneLoadedEvent` arrives.
    OnChild<WisdomDialogContext, BeforeExerciseDialogDoneEvent>()
        .Do<StartExerciseAmbianceCommand>()
        .Do<MakeWisdomFlyCommand>(true)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Exercise/ExerciseBackgroundUI", CanvasLayer::Background)
        .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
        .Do<LoadExerciseSceneCommand>();

    On<ExerciseSceneLoadedEvent>()
        .Do<SetExerciseFogCommand>(FogStatus::BEFORE_EXERCISE)
        .Do<SetExerciseBackgroundVisibilityCommand>(0.25f)
        .Do<InstantiatePlayerMoodCheckInCommand>(CheckInMoment::BEFORE_EXERCISE);

    // Both check-ins end in this same event. Without the moment guard, the first one would also
    // run the chain that unloads the scene.
    On<PlayerMoodCheckInDoneEvent>()
        .Do<AbortIfCheckInTypeIsNotCommand>(CheckInMoment::BEFORE_EXERCISE)
        .Do<InstantiateExerciseUICommand>()
        .Do<SetExerciseDialogCommand>();

    On<ExerciseStartedEvent>()
        .Do<SetExerciseFogCommand>(FogStatus::DURING_EXERCISE);

    // Completion must be recorded before the talk opens again: the talk reads it to move on to the
    // words after the exercise instead of reporting `BeforeExerciseDialogDoneEvent` a second time.
    On<FinishedSpecificExerciseEvent>()
        .Do<SetExerciseStatusCompletedCommand>()
        .Do<SetExerciseFogCommand>(FogStatus::AFTER_EXERCISE)
        .Do<SetExerciseBackgroundVisibilityCommand>(0.5f)
        .Do<InstantiatePlayerMoodCheckInCommand>(CheckInMoment::AFTER_EXERCISE);

    On<PlayerMoodCheckInDoneEvent>()
        .Do<AbortIfCheckInTypeIsNotCommand>(CheckInMoment::AFTER_EXERCISE)
        .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
        .Do<UnloadExerciseSceneCommand>();

    // The log takes the mood change from the player's check-ins, so it is written after the second
    // one. The ambience plays on into the talk, which ends it through
    // `AfterExerciseDialogDoneEvent`.
    On<ExerciseSceneUnloadedEvent>()
        .Do<AbortIfExerciseAbandonedCommand>()
        .Do<SetExerciseFogCommand>(FogStatus::GAME)
        .Do<MakeWisdomFlyCommand>(false)
        .Do<SetExerciseBackgroundVisibilityCommand>(0.f)
        .Do<WaitForSecondsCommand>(3.f)
        .Do<AddExerciseToExerciseLogsInGameStateCommand>()
        .Do<SetWisdomExerciseAvailabilityCommand>(false)
        .AddContext<WisdomDialogContext>();
}

// A check-in or an exercise screen that cannot be shown would leave the player waiting with no way back: the city
// returns as after an exercise, and the visit ends without a log or a wisdom.
void ExerciseContext::BindUnavailableExercise() {
    // The visit is marked as abandoned before unloading, since `ExerciseSceneUnloadedEvent` is
    // shared with the normal road and the flag decides which chain goes on.
    On<PlayerMoodCheckInUnavailableEvent>()
        .Do<AbandonExerciseCommand>("its mood check-in")
        .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
        .Do<UnloadExerciseSceneCommand>();

    On<ExerciseUIMissingEvent>()
        .Do<AbandonExerciseCommand>("its exercise screen")
        .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
        .Do<UnloadExerciseSceneCommand>();

    // No second talk follows here, so this chain stops the ambience itself.
    On<ExerciseSceneUnloadedEvent>()
        .Do<AbortIfExerciseNotAbandonedCommand>()
        .Do<SetExerciseFogCommand>(FogStatus::GAME)
        .Do<StopExerciseAmbianceCommand>()
        .Do<MakeWisdomFlyCommand>(false)
        .Dispatch<ExerciseDoneEvent>();
}

void ExerciseContext::BindEnd() {
    OnChild<WisdomDialogContext, AfterExerciseDialogDoneEvent>()
        .Do<StopExerciseAmbianceCommand>();

    // A player who declined the exercise also ends here, as that answer leads to the wisdom too. A
    // canceled talk skips the discovery.
    OnChild<WisdomDialogContext, WisdomDialogDoneEvent>()
        .Do<MarkExerciseWisdomAsDiscoveredCommand>()
        .Dispatch<ExerciseDoneEvent>();

    OnChild<WisdomDialogContext, DialogCanceledEvent>()
        .Dispatch<ExerciseDoneEvent>();

    // Reached with no wisdom, after a talk without an exercise, or after a full visit, so a
    // command added here must cope with a missing wisdom or background.
    On<ExerciseDoneEvent>()
        .Do<CloseWisdomCommand>()
        .Do<DestroyUIViewRefCommand<IExerciseBackgroundUI>>(UIDestroyMode::Popout);

    // A talk closed after the exercise would otherwise leave its ambience playing over the city.
    On<LeaveContextSignal>()
        .Do<UpdateCitySoundCommand>()
        .Do<SetMusicVolumeCommand>(1.f, false)
        .Do<ResetCameraLookAtCommand>()
        .Do<StopExerciseAmbianceIfPlayingCommand>();
}

}  // namespace wf
// clang-format on
