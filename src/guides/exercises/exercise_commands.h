#pragma once

#include "engine/core/enum.h"
#include "engine/core/routine.h"
#include "framework/core/command.h"
#include "framework/core/context_commands.h"
#include "guides/exercises/exercise_signals.h"
#include "guides/exercises/exercise_status.h"

// What the exercise state does to the world around an exercise, and to the exercise's screen. Each finishes at once,
// unless it says that it holds its chain.
namespace wf {

class ICamera;
class ICanvasUI;
class IExerciseBackgroundUI;
class IExerciseUI;
class LanguageStatus;
struct ExerciseDialogLibraryModel;
struct GameStateModel;

inline constexpr std::string_view kExerciseSceneName = "Visual Exercise";

/// Loads the exercise scene beside the city, and holds the chain until it is there. Then the city's camera draws
/// nothing, since the exercise scene's own camera covers the whole screen.
class LoadExerciseSceneCommand : public Command {
    Inject<ExerciseSceneLoadedEvent> exerciseSceneLoadedEvent{this, "exerciseSceneLoadedEvent"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void ExecuteOverTime() override { StartRoutine(Load()); }
    Routine Load();
};

/// The city's camera draws again, and the exercise scene goes; holds the chain until it is gone.
class UnloadExerciseSceneCommand : public Command {
    Inject<ExerciseSceneUnloadedEvent> exerciseSceneUnloadedEvent{this, "exerciseSceneUnloadedEvent"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void ExecuteOverTime() override { StartRoutine(Unload()); }
    Routine Unload();
};

WF_ENUM(FogStatus, BEFORE_EXERCISE, AFTER_EXERCISE, DURING_EXERCISE, GAME);

/// Every fog but the city's is white and exponential, so that its density tells. A fade goes on after the command:
/// the colour over a second, then the density over four.
class SetExerciseFogCommand : public CommandWith<FogStatus> {
public:
    using FogStatus = wf::FogStatus;
    static constexpr float COLOR_FADE = 1;
    static constexpr float DENSITY_FADE = 4;

private:
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute(FogStatus status) override;
};

/// Fades the exercise's ambience in over three seconds.
class StartExerciseAmbianceCommand : public Command {
    void Execute() override;
};

/// Fades it out over three seconds and stops it; nothing happens when it is not playing.
class StopExerciseAmbianceCommand : public Command {
    void Execute() override;
};

/// Holds the chain while the background fades to the alpha, which takes three seconds. Without a background it lets
/// the chain go on at once.
class SetExerciseBackgroundVisibilityCommand : public CommandWith<float> {
    Inject<Ref<IExerciseBackgroundUI>> exerciseBackgroundUIRef{this, "exerciseBackgroundUIRef"};

    void ExecuteOverTime(float alpha) override;
};

/// Shows the screen of the visit's type on the Prompt layer. When the type has none, it logs the path, stops the
/// chain and dispatches `ExerciseUIMissingEvent`, so that the state can end the visit.
class InstantiateExerciseUICommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<ExerciseUIMissingEvent> exerciseUIMissingEvent{this, "exerciseUIMissingEvent"};

    void Execute() override;
};

/// Fills the exercise's screen with its words in the current language, and shows the first page. Without a screen
/// it does nothing.
class SetExerciseDialogCommand : public Command {
    Inject<Ref<IExerciseUI>> exerciseUIRef{this, "exerciseUIRef"};
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<ExerciseDialogLibraryModel>> exerciseDialogLibraryRef{this, "exerciseDialogLibraryRef"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};

    void Execute() override;
};

/// "Views/UI/Exercise/" + the type's name + "ExerciseUI".
std::string ExerciseUIPath(ExerciseType type);

}  // namespace wf
