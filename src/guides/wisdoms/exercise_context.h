#pragma once

#include "framework/core/context.h"

namespace wf {

/// One visit to the pigeon of the current area: its talk, and, when the player wants one, a calm exercise between two
/// mood check-ins, in a scene of its own beside the city. It ends in `ExerciseDoneEvent`.
class ExerciseContext : public Context {
    void SetBindings() override;

    void BindTalk();
    /// From the talk before the exercise to the talk after it.
    void BindExercise();
    void BindUnavailableExercise();
    void BindEnd();
};

}  // namespace wf
