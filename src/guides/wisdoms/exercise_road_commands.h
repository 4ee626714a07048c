#pragma once

#include "framework/core/command.h"

namespace wf {

/// What the exercise state knows of its own road, beside the visit's status.
struct ExerciseRoadStatus {
    /// Something the exercise needs is missing: the visit winds down instead of going on.
    bool Abandoned = false;
};

/// Fades the exercise ambience out unless it is already fading or silent.
class StopExerciseAmbianceIfPlayingCommand : public Command {
    void Execute() override;
};

/// Gives up the exercise, with a line in the log that names what was missing.
class AbandonExerciseCommand : public CommandWith<std::string> {
    Inject<ExerciseRoadStatus> roadStatus{this, "roadStatus"};

    void Execute(const std::string& missing) override;
};

class AbortIfExerciseAbandonedCommand : public Command {
    Inject<ExerciseRoadStatus> roadStatus{this, "roadStatus"};

    void Execute() override;
};

class AbortIfExerciseNotAbandonedCommand : public Command {
    Inject<ExerciseRoadStatus> roadStatus{this, "roadStatus"};

    void Execute() override;
};

}  // namespace wf
