/*
 * Carries out the steps of an exercise visit: loading and unloading its scene, fog, ambience,
 * background, and the screen with its words. The commands share the visit's `ExerciseStatus` and
 * reach the camera and the views through `Ref` holders. Those that work over time keep their chain
 * waiting until they call `Release`, so every path through them has to reach it. The screen must
 * be instantiated before its dialog is set, and the fog must be set for `BEFORE_EXERCISE` before
 * it can go back to `GAME`.
 */
#include "guides/exercises/exercise_commands.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/core/coroutine_helper.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/save/game_state_model.h"
#include "guides/exercises/exercise_copy.h"
#include "guides/exercises/exercise_ui.h"
#include "world/audio/audio_view.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

constexpr Color kExerciseFogColor{1, 1, 1, 1};
constexpr float kLightFogDensity = 0.01f;
constexpr float kThickFogDensity = 0.3f;

/// Each phase ends on exactly its target. The values it starts from are those of the command's run, so two fades at
/// once both write until the older one ends.
Routine FadeFog(FogSettings currentSettings, FogSettings targetSettings) {
    for (float t = 0; t < SetExerciseFogCommand::COLOR_FADE;) {
        // Time is added before the colour is written, so the last pass reaches the target. With
        // frames of 0.6 s, t is 0.6 and then 1.2, which is clamped to 1.
        t += Time::DeltaTime();
        Global<Lighting>().FogColor =
            Lerp(currentSettings.fogColor, targetSettings.fogColor, Clamp01(t / SetExerciseFogCommand::COLOR_FADE));
        co_await NextFrame();
    }
    for (float t = 0; t < SetExerciseFogCommand::DENSITY_FADE;) {
        t += Time::DeltaTime();
        Global<Lighting>().FogDensity = Lerp(currentSettings.fogDensity, targetSettings.fogDensity,
                                             Clamp01(t / SetExerciseFogCommand::DENSITY_FADE));
        co_await NextFrame();
    }
}

}  // namespace

Routine LoadExerciseSceneCommand::Load() {
    const SceneOperation loading = Scenes::Load(std::string(kExerciseSceneName));
    co_await loading;
    if (loading.Succeeded()) {
        // Only after a successful load: otherwise there is no exercise camera to take over, and
        // the city's must go on drawing.
        if (const auto camera = cameraRef->Live()) camera->TurnOff();
    }
    // Dispatched after a failed load too, and the chain is released, so the visit never waits for
    // a scene that won't come.
    exerciseSceneLoadedEvent->Dispatch();
    Release();
}

Routine UnloadExerciseSceneCommand::Unload() {
    // Turned on before the unloading starts, so that a camera is drawing while the exercise scene
    // and its own camera go.
    if (const auto camera = cameraRef->Live()) camera->TurnOn();
    const SceneOperation unloading = Scenes::Unload(std::string(kExerciseSceneName));
    co_await unloading;
    exerciseSceneUnloadedEvent->Dispatch();
    Release();
}

void SetExerciseFogCommand::Execute(FogStatus status) {
    // Puts the saved fog back at once, without a fade. The settings are those stored by
    // `BEFORE_EXERCISE`.
    if (status == FogStatus::GAME) return exerciseStatus->savedFogSettings.Apply();

    if (status == FogStatus::BEFORE_EXERCISE) {
        // Saved before the falloff is switched below, or the city would get exponential fog back.
        // The other statuses don't save, since by then the fog is the exercise's own.
        exerciseStatus->savedFogSettings = FogSettings::CurrentSettings();
        // The city's fog may be linear, in which a density means nothing; the background hides the switch.
        Lighting& lighting = Global<Lighting>();
        lighting.HasFog = true;
        lighting.FogFalloff = FogMode::Exponential;
    }
    // Read after the switch. The target starts as a copy of it, so only colour and density differ
    // between the two.
    const FogSettings currentSettings = FogSettings::CurrentSettings();
    FogSettings targetSettings = currentSettings;
    targetSettings.fogColor = kExerciseFogColor;
    // Before and after the exercise the density goes to 0.01, during it to 0.3.
    targetSettings.fogDensity = status == FogStatus::DURING_EXERCISE ? kThickFogDensity : kLightFogDensity;
    CoroutineHelper::Start(FadeFog(currentSettings, targetSettings));
}

void StartExerciseAmbianceCommand::Execute() {
    // Without an audio view the command does nothing and the chain goes on.
    if (const auto audio = AudioView::Instance()) audio->StartExerciseAmbiance();
}

void StopExerciseAmbianceCommand::Execute() {
    if (const auto audio = AudioView::Instance()) audio->StopExerciseAmbiance();
}

void SetExerciseBackgroundVisibilityCommand::ExecuteOverTime(float alpha) {
    const auto background = exerciseBackgroundUIRef->Live();
    if (!background) {
        Log::Warning("Can't fade the exercise background to {} as there is none.", alpha);
        // No fade will call back here, so the chain has to be released by hand.
        return Release();
    }
    background->SetAlpha(alpha, {this, [this] { Release(); }});
}

std::string ExerciseUIPath(ExerciseType type) {
    return fmt::format("{}{}{}", "Views/UI/Exercise/", ToText(type), "ExerciseUI");
}

void InstantiateExerciseUICommand::Execute() {
    // The path is logged when there is nothing there.
    if (InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), ExerciseUIPath(exerciseStatus->Type),
                                     CanvasLayer::Prompt))
        return;
    // The chain is stopped before the event goes out, so its later commands don't run for a screen
    // that isn't there.
    Abort();
    exerciseUIMissingEvent->Dispatch();
}

void SetExerciseDialogCommand::Execute() {
    const auto exerciseUI = exerciseUIRef->Live();
    if (!exerciseUI) return;
    ExerciseCopy copy = ChooseExerciseCopy(*exerciseDialogLibraryRef->Get(), gameStateModelRef->Get()->ExerciseLogs,
                                           exerciseStatus->Type, languageStatus->CurrentLanguage());
    // The count and the copy go in first, because `InitializeExercise` decides from the count
    // whether to offer help and shows the first page of the copy.
    exerciseUI->SetCompletedCount(copy.CompletedCount);
    exerciseUI->SetCopy(std::move(copy.Title), std::move(copy.Help), std::move(copy.Before), std::move(copy.During),
                        std::move(copy.After));
    exerciseUI->InitializeExercise();
}

}  // namespace wf
