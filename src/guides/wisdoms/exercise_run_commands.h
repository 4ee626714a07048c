#pragma once

#include <vector>

#include "framework/core/command.h"
#include "gamedata/records/mood_models.h"

namespace wf {

class AfterExerciseDialogDoneEvent;
class BeforeExerciseDialogDoneEvent;
class DialogCanceledEvent;
class DialogNextEvent;
class ExerciseDoneEvent;
class IncreaseXPEvent;
class IWisdom;
class WisdomDialogDoneEvent;
struct BlockStatus;
struct DialogStatus;
struct ExerciseStatus;
struct GameStateModel;

/// The exercise to offer: the first never done, else one that has fallen three behind another, else the one that has
/// helped most. Logs of an unknown type count for nothing.
ExerciseType ChooseExerciseType(const std::vector<ExerciseLog>& logs);

class SetExerciseTypeCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class SetExerciseStatusWisdomToCurrentWisdomCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Refs<IWisdom>> wisdomRefs{this, "wisdomRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// A visit without a pigeon cannot go anywhere: it ends at once.
class AbortIfExerciseStatusHasWisdomCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute() override;
};

class AbortIfExerciseStatusHasNoWisdomCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute() override;
};

class SetExerciseStatusCompletedCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute() override;
};

/// Moves the pigeon's talk on: greeting, question, the talks around the exercise, and the wisdom itself. It runs when
/// the pigeon's dialog state is entered, after an answer and after every finished dialog.
class SetDialogStatusToExerciseDialogCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<WisdomDialogDoneEvent> wisdomDialogDoneEvent{this, "wisdomDialogDoneEvent"};
    Inject<BeforeExerciseDialogDoneEvent> beforeExerciseDialogDoneEvent{this, "beforeExerciseDialogDoneEvent"};
    Inject<AfterExerciseDialogDoneEvent> afterExerciseDialogDoneEvent{this, "afterExerciseDialogDoneEvent"};
    Inject<DialogCanceledEvent> dialogCanceledEvent{this, "dialogCanceledEvent"};
    Inject<DialogNextEvent> dialogNextEvent{this, "dialogNextEvent"};

    void Execute() override;
    void GiveWisdom(IWisdom& wisdom);
};

/// Logs a completed exercise with its mood change; a skipped one is only reported. It does not save.
class AddExerciseToExerciseLogsInGameStateCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// The first time a pigeon's wisdom is received it is recorded and earns experience points.
class MarkExerciseWisdomAsDiscoveredCommand : public Command {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
};

}  // namespace wf
