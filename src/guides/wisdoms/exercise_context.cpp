#include "guides/wisdoms/exercise_context.h"

#include "framework/core/context_commands.h"
#include "framework/helpers/wait_commands.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/exercises/exercise_status.h"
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

    BindTalk();
    BindEnd();
}

void ExerciseContext::BindTalk() {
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

void ExerciseContext::BindEnd() {
    OnChild<WisdomDialogContext, WisdomDialogDoneEvent>()
        .Do<MarkExerciseWisdomAsDiscoveredCommand>()
        .Dispatch<ExerciseDoneEvent>();

    OnChild<WisdomDialogContext, DialogCanceledEvent>()
        .Dispatch<ExerciseDoneEvent>();

    On<ExerciseDoneEvent>()
        .Do<CloseWisdomCommand>();

    // A talk closed after the exercise leaves its ambience playing otherwise.
    On<LeaveContextSignal>()
        .Do<UpdateCitySoundCommand>()
        .Do<SetMusicVolumeCommand>(1.f, false)
        .Do<ResetCameraLookAtCommand>()
        .Do<StopExerciseAmbianceIfPlayingCommand>();
}

}  // namespace wf
// clang-format on
