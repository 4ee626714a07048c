/*
 * Swaps the city for a cinematic and sets its ride going. On entry, one chain saves the game,
 * points the game state at the cinematic and loads its scenes; if no cinematic is set, another
 * asks for the original phase switch instead. Once the scene is loaded, the player is put in the
 * block's start area, the area is set up and the first automatic move is requested.
 */
#include "shell/scenes/phase_cinematic_context.h"

#include "gamedata/save/save_commands.h"
#include "graffiti/surface/wall_commands.h"
#include "guides/dialog/guardian_commands.h"
#include "journal/polaroids/polaroid_commands.h"
#include "world/areas/area_commands.h"
#include "world/areas/current_area_commands.h"
#include "world/camera/camera_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/hints/hint_commands.h"
#include "world/phases/cinematic_commands.h"
#include "world/scenes/arrival_commands.h"
#include "world/scenes/scene_commands.h"

// clang-format off
namespace wf {

// After loading, the block that follows the cinematic is written to the game state as the very
// last step, so the setup before it still works with the cinematic's own block.
void PhaseCinematicContext::SetBindings() {
    Context::SetBindings();

    // The save comes before phase and logic scene are changed, so what it stores is the game as it
    // was before the cinematic.
    On<EnterContextSignal>()
        .Do<AbortIfCinematicPhaseIsCommand>(CommandCondition::IsUnavailable)
        .Do<ResetCameraZoomCommand>(false)
        .Do<SaveGameStateCommand>()
        .Do<SetGameStatePhaseToCinematicPhaseCommand>()
        .Do<SetGameStateToCinematicLogicSceneCommand>()
        .Do<UnloadLogicSceneCommand>()
        .Do<UnloadVisualSceneCommand>()
        .Do<LoadGameStateVisualSceneCommand>()
        .Do<LoadGameStateLogicSceneCommand>()
        .Do<MarkWantedPhaseVisitedCommand>();

    // The guard is the reverse of the one above, so an entry either loads a cinematic or asks for
    // the switch.
    On<EnterContextSignal>()
        .Do<AbortIfCinematicPhaseIsCommand>(CommandCondition::IsAvailable)
        .Do<RequestOriginalPhaseSwitchCommand>();

    // The area and its holders come first: until then they are those of the scene that has gone.
    On<SceneLoadedEvent>()
        .Do<SetGameStateModelCurrentAreaIdToBlockStartAreaIDCommand>()
        .Do<SetBlockStatusCurrentAreaToGameStateModelCurrentAreaIdCommand>()
        .Do<UpdateWallsOfCurrentAreaRefsCommand>()
        .Do<UpdatePolaroidCamerasOfCurrentAreaRefsCommand>()
        .Do<UpdateEntrancesOfCurrentAreaRefsCommand>()
        .Do<UpdateGuardianOfCurrentAreaRefCommand>()
        .Do<UpdateIdleHintOfCurrentAreaCommand>()
        .Do<UpdateObstructionHintOfCurrentAreaCommand>()
        .Do<SetCameraTargetStrafeToCurrentAreaStartProgressCommand>()
        .Do<LoadPhaseLightSettingsCommand>()
        .Do<LoadLocalWallPaintCommand>()
        .Do<MarkCurrentPhaseAsVisitedCommand>()
        .Do<ResetBlockToLoadArrivalAreaStatusIdCommand>()
        .Do<UpdateMoodCommand>()
        .Do<StartupActorsCommand>()
        .Do<SetCameraStraferCommand>()
        .Do<RequestMoveToAutoTransitionAreaIfNeededCommand>()
        .Do<SetGameStateBlockToCommand>(kBlockAfterCinematic);
}

}  // namespace wf
