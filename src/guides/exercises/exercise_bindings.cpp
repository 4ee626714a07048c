/*
 * Binds the signals and the two view holders that the exercise commands and screens inject, so it
 * must run on the state before any of those are used.
 */
#include "guides/exercises/exercise_bindings.h"

#include "framework/core/context.h"
#include "guides/exercises/exercise_signals.h"
#include "guides/exercises/exercise_ui.h"

namespace wf {

void BindExerciseScreens(Context& state) {
    state.Bind<ExerciseStartedEvent>();
    state.Bind<FinishedSpecificExerciseEvent>();
    state.Bind<ExerciseSceneLoadedEvent>();
    state.Bind<ExerciseSceneUnloadedEvent>();
    state.Bind<ExerciseUIMissingEvent>();
    state.Bind<Ref<IExerciseUI>>();
    state.Bind<Ref<IExerciseBackgroundUI>>();
}

}  // namespace wf
