#pragma once

#include "framework/core/forward.h"

namespace wf {

/// For the exercise state: the signals of the exercise scene and the exercise screen, and the holders of the screen
/// and of the background, which live for one visit. `ExerciseStatus` is the state's own.
void BindExerciseScreens(Context& state);

}  // namespace wf
