/*
 * Lets a visit give up its exercise: one command raises a shared flag, and two opposite guards
 * read it to pick the chain that follows unloading.
 */
#include "guides/wisdoms/exercise_road_commands.h"

#include "engine/core/log.h"
#include "world/audio/audio_view.h"

namespace wf {

void StopExerciseAmbianceIfPlayingCommand::Execute() {
    const Ptr<AudioView> audio = AudioView::Instance();
    if (audio && audio->IsExerciseAmbiancePlaying()) audio->StopExerciseAmbiance();
}

// Must run before the scene unloads, when the guards read the flag.
void AbandonExerciseCommand::Execute(const std::string& missing) {
    Log::Info("The exercise cannot go on without {}, so the visit ends.", missing);
    roadStatus->Abandoned = true;
}

void AbortIfExerciseAbandonedCommand::Execute() {
    if (roadStatus->Abandoned) Abort();
}

void AbortIfExerciseNotAbandonedCommand::Execute() {
    if (!roadStatus->Abandoned) Abort();
}

}  // namespace wf
