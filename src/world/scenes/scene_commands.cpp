/*
 * Swaps the logic and visual scenes to match the game state and prepares what they contain. The
 * loaders record the scene names in BlockStatus, and the unloaders later read them from there. A
 * logic scene is adopted, its block joining the context and its actors getting their saved models,
 * before the loaded event goes out. A failure aborts the sequence and sends an event, and
 * FallbackPhaseAndBlockCommand can then choose another block and phase. The remaining commands
 * start the actors, apply the light and record visits.
 */
#include "world/scenes/scene_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/scene/scenes.h"
#include "framework/core/i_context.h"
#include "framework/helpers/list_helper.h"
#include "gamedata/save/game_state_model.h"
#include "world/areas/actor.h"
#include "world/areas/area_statuses.h"
#include "world/phases/scene_light_settings.h"

namespace wf {
namespace {

constexpr const char* kFallbackBlock = "Central";

}  // namespace

void UnloadLogicSceneCommand::Execute() {
    if (Scenes::IsLoaded(blockStatus->LoadedLogicSceneName)) StartRoutine(Unload());
}

Routine UnloadLogicSceneCommand::Unload() {
    co_await Scenes::Unload(blockStatus->LoadedLogicSceneName);
    // Cleared only after the unload has finished, as the name is what identifies the scene until
    // then.
    blockStatus->LoadedLogicSceneName.clear();
}

void UnloadVisualSceneCommand::Execute() {
    const std::string& loaded = blockStatus->LoadedVisualSceneName;
    // A visual scene that the new state also uses is kept, and the visual loader then finds it
    // loaded and releases at once.
    if (Scenes::IsLoaded(loaded) && loaded != gameStateModelRef->Get()->VisualScene()) StartRoutine(Unload());
}

Routine UnloadVisualSceneCommand::Unload() {
    co_await Scenes::Unload(blockStatus->LoadedVisualSceneName);
    blockStatus->LoadedVisualSceneName.clear();
}

bool LoadGameStateSceneCommand::RequireGameState() {
    if (gameStateModelRef->Get()) return true;
    Log::Error("Can't instantiate phase as the game state has not been loaded yet");
    Abort();
    return false;
}

void LoadGameStateSceneCommand::Fail() {
    // The sequence is stopped before the event goes out, so listeners react to a load that has
    // already ended.
    Abort();
    loadSceneFailedEvent->Dispatch();
}

void LoadGameStateVisualSceneCommand::ExecuteOverTime() {
    if (!RequireGameState()) return;
    const std::string name = gameStateModelRef->Get()->VisualScene();
    if (Scenes::IsLoaded(name)) return Release();
    if (!Scenes::Exists(name)) {
        Log::Warning("VisualScene: {} is not available.", name);
        return Fail();
    }
    StartRoutine(Load(name));
}

// The name is taken by value because the coroutine outlives the caller's string while it waits.
Routine LoadGameStateVisualSceneCommand::Load(std::string name) {
    const SceneOperation load = Scenes::Load(name);
    co_await load;
    if (!load.Succeeded()) co_return Fail();
    blockStatus->LoadedVisualSceneName = name;
    Release();
}

void LoadGameStateLogicSceneCommand::ExecuteOverTime() {
    if (!RequireGameState()) return;
    GameStateModel& gameState = *gameStateModelRef->Get();
    if (!Scenes::Exists(gameState.LogicScene())) {
        Log::Warning("LogicScene: {} is not available. Falling back to 'Central' Logic Scene", gameState.LogicScene());
        // Changes the saved block itself, so LogicScene() is asked again below and may now name a
        // scene that exists.
        gameState.CurrentBlock = kFallbackBlock;
    }
    if (!Scenes::Exists(gameState.LogicScene())) return Fail();
    StartRoutine(Load(gameState.LogicScene()));
}

Routine LoadGameStateLogicSceneCommand::Load(std::string name) {
    const SceneOperation load = Scenes::Load(name);
    co_await load;
    // Adopt() runs only after a successful load, and its refusal counts as a failed load.
    if (!load.Succeeded() || !Adopt(name)) co_return Fail();
    // Only now, so that what the old and the new scenes share is not loaded twice.
    Resources::UnloadUnused();
    Release();
    sceneLoadedEvent->Dispatch();
}

bool LoadGameStateLogicSceneCommand::Adopt(const std::string& name) {
    // Recorded before the checks, so that a scene which is refused can still be found and
    // unloaded.
    blockStatus->LoadedLogicSceneName = name;
    const auto block = Scenes::Root(name)->GetComponentInChildren<IBlock>();
    if (!block || !block->StartArea()) {
        Log::Error("Can't enter '{}' as it has no BlockView with a start area.", name);
        return false;
    }
    // The block joins the context before its actors are given their models.
    context->AddView(block.Get(), true);

    GameStateModel& gameState = *gameStateModelRef->Get();
    // An actor that the save doesn't know yet gets a new entry.
    for (IActor* actor : block->Actors()) actor->SetActorModel(gameState.FindOrAddActor(actor->Id()));
    if (const auto globalActors = globalActorsRef->Live()) globalActors->SetModels(gameState);
    return true;
}

void FallbackPhaseAndBlockCommand::Execute() {
    GameStateModel& gameState = *gameStateModelRef->Get();
    // The first try takes the fallback block with the last visited phase, the second takes it with
    // "Normal", and the third gives up.
    if (++attempts > 2) {
        Log::Error("Can't load '{}', and there is nothing left to fall back to.", gameState.LogicScene());
        return Abort();
    }
    // A copy, since SetCurrentPhase() can change LastVisitedPhase. "Hall" is replaced because it
    // is a block of its own and doesn't go with the fallback block.
    const std::string lastPhase = gameState.LastVisitedPhase == "Hall" ? "Disillusionment" : gameState.LastVisitedPhase;
    gameState.CurrentBlock = kFallbackBlock;
    gameState.SetCurrentPhase(attempts == 1 ? lastPhase : "Normal");
}

void LoadPhaseLightSettingsCommand::Execute() {
    const std::string& phase = gameStateModel->Get()->CurrentPhase;
    const auto settings = Resources::Load<SceneLightSettings>("LightSettings/" + phase);
    // Without settings the lighting of the previous phase stays in place.
    if (!settings) return Log::Warning("No light settings found for loaded scene {}", phase);
    settings->ApplyToRenderSettings();
}

void StartupActorsCommand::Execute() {
    // Each actor is found and started before the next one, so a startup can't count on later
    // actors being ready.
    for (IActor* actor : blockRef->Live()->Actors()) {
        actor->FindActor();
        actor->ProcessStartup();
    }
    if (const auto globalActors = globalActorsRef->Live()) globalActors->Startup();
}

void SetOverrideFadeOutCommand::Execute() {
    blockStatus->OverrideFadeOutWhenSwitching = true;
}

void MarkLogicSceneAsVisitedCommand::Execute() {
    GameStateModel& gameState = *gameStateModelRef->Get();
    ListHelper::AddDistinct(gameState.VisitedLogicScenes, gameState.LogicScene());
}

void MarkCurrentPhaseAsVisitedCommand::Execute() {
    // An area can keep a mere passage from counting as a visit.
    if (blockStatus->CurrentArea->PreventSceneVisit()) return;
    GameStateModel& gameState = *gameStateModelRef->Get();
    // Stored in lower case, so "Normal" is kept as "normal" and spellings that differ only in case
    // count once.
    const std::string phase = Utf8::ToLower(gameState.CurrentPhase);
    // The event goes out only when the phase was newly added, not on later visits.
    if (ListHelper::AddDistinct(gameState.VisitedPhases, phase)) AnalyticsServiceSender::SendUnlockedPhaseEvent(phase);
}

void MarkBlockAsVisitedCommand::Execute() {
    const std::string block = Utf8::ToLower(blockStatus->Block);
    // A block already in the list gives neither the XP flag nor the event.
    if (!ListHelper::AddDistinct(gameStateModelRef->Get()->VisitedBlocks, block)) return;
    blockStatus->GiveXPForVisitingNewBlock = true;
    AnalyticsServiceSender::SendUnlockedBlockEvent(block);
}

}  // namespace wf
