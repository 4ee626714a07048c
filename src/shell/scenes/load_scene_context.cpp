/*
 * Replaces the loaded city in steps driven by signals. Entering raises the curtain; once it is up,
 * the game is saved, the old scenes are unloaded and the new ones loaded. When the scene is there,
 * one group of chains settles the area and camera position, a long chain sets up everything that
 * depends on them and lowers the curtain, and a last one marks the block as visited. A failed load
 * picks a fallback and loads again.
 */
#include "shell/scenes/load_scene_context.h"

#include "analytics/analytics_commands.h"
#include "gamedata/save/save_commands.h"
#include "graffiti/surface/wall_commands.h"
#include "guides/dialog/guardian_commands.h"
#include "journal/liveliness_commands.h"
#include "journal/pages/page_commands.h"
#include "journal/polaroids/polaroid_commands.h"
#include "phone/frames/photo_frame_commands.h"
#include "phone/likes/billboard_commands.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "shell/scenes/load_scene_ui.h"
#include "social/sharedwalls/shared_wall_commands.h"
#include "world/areas/area_analytics_commands.h"
#include "world/areas/current_area_commands.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/hints/hint_commands.h"
#include "world/scenes/arrival_commands.h"
#include "world/scenes/scene_commands.h"

// clang-format off
namespace wf {

void LoadSceneContext::SetBindings() {
    Context::SetBindings();
    // The curtain's signals and the reference to its view are bound here, for the commands of this
    // context to share.
    Bind<LoadSceneUIPopupDoneEvent>();
    Bind<LoadSceneUIPopoutDoneEvent>();
    Bind<Ref<ILoadSceneUIView>>();

    // The curtain must be instantiated before it is popped up: the view enters itself in the
    // shared reference when it initializes, and the popup command looks for it there.
    On<EnterContextSignal>()
        .Do<SilenceCitySoundCommand>()
        .Do<ResetCameraZoomCommand>(false)
        .Do<InstantiateLoadSceneUICommand>()
        .Do<PopupLoadSceneUICommand>();

    On<LeaveContextSignal>()
        .Do<DestroyViewRefCommand<ILoadSceneUIView>>();

    // Waits for the full curtain so that the player does not see the city vanish. Saving comes
    // first, before anything is taken down. The logic scene is unloaded first and loaded last, so
    // the order does not leave it without its visual scene.
    On<LoadSceneUIPopupDoneEvent>()
        .Do<SaveGameStateCommand>()
        .Do<UnloadWallPaintCommand>()
        .Do<UnloadLogicSceneCommand>()
        .Do<UnloadVisualSceneCommand>()
        .Do<LoadGameStateVisualSceneCommand>()
        .Do<LoadGameStateLogicSceneCommand>();

    // Saving and unloading the paint are not repeated, as they ran before the load that failed.
    // Phase and block must be replaced before the load commands, which go by the game state.
    On<LoadSceneFailedEvent>()
        .Do<FallbackPhaseAndBlockCommand>()
        .Do<UnloadLogicSceneCommand>()
        .Do<UnloadVisualSceneCommand>()
        .Do<LoadGameStateVisualSceneCommand>()
        .Do<LoadGameStateLogicSceneCommand>();

    // The player arrives in the area that was asked for,
    On<SceneLoadedEvent>()
        .Do<AbortIfBlockToLoadArrivalAreaStatusIdIsNullCommand>()
        .Do<AbortIfBlockToLoadArrivalAreaStatusIdDoesNotExistInBlockCommand>()
        .Do<SetGameStateModelCurrentAreaIdToBlockToLoadAreaStatusIdCommand>()
        .Do<SetCameraTargetStrafeToCurrentAreaStartProgressCommand>();

    // or at the saved place,
    On<SceneLoadedEvent>()
        .Do<AbortIfBlockToLoadArrivalAreaStatusIdIsNotNullCommand>()
        .Do<AbortIfCurrentAreaIdDoesNotExistsInBlockCommand>()
        .Do<SetCameraTargetStrafeToGameStateCommand>();

    // or, on a first visit, in the opening area,
    On<SceneLoadedEvent>()
        .Do<AbortIfCurrentAreaIdExistsInBlockCommand>()
        .Do<AbortIfCurrentBlockIsAlreadyVisitedCommand>()
        .Do<SetGameStateModelCurrentAreaIdToBlockOpeningAreaIDCommand>()
        .Do<SetCameraTargetStrafeToStartAreaStartProgressCommand>();

    // or else in the start area.
    On<SceneLoadedEvent>()
        .Do<AbortIfCurrentAreaIdExistsInBlockCommand>()
        .Do<AbortIfCurrentBlockIsNotAlreadyVisitedCommand>()
        .Do<SetGameStateModelCurrentAreaIdToBlockStartAreaIDCommand>()
        .Do<SetCameraTargetStrafeToStartAreaStartProgressCommand>();

    // Relies on the chains above having run, since it copies their current area id into the block
    // status. With an arrival area in this block, the first chain sets that id, the second aborts
    // because an arrival was asked for, and the other two because the id now exists here. The
    // arrival id is therefore cleared only in this chain, after all four have tested it. The area
    // must be set before the references to its walls, entrances and guardian are refreshed, and
    // the curtain lifts last, over a city that has been set up.
    On<SceneLoadedEvent>()
        .Do<SetBlockStatusBlockFromGameStateCommand>()
        .Do<SetBlockStatusCurrentAreaToGameStateModelCurrentAreaIdCommand>()
        .Do<LoadPhaseLightSettingsCommand>()
        .Do<UpdateGameStateAreaCommand>()
        .Do<UpdateWallsOfCurrentAreaRefsCommand>()
        .Do<UpdatePolaroidCamerasOfCurrentAreaRefsCommand>()
        .Do<UpdateEntrancesOfCurrentAreaRefsCommand>()
        .Do<UpdateGuardianOfCurrentAreaRefCommand>()
        .Do<UpdateIdleHintOfCurrentAreaCommand>()
        .Do<UpdateObstructionHintOfCurrentAreaCommand>()
        .Do<ResetBlockToLoadArrivalAreaStatusIdCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Do<MarkLogicSceneAsVisitedCommand>()
        .Do<MarkCurrentPhaseAsVisitedCommand>()
        .Do<SetCameraStraferCommand>()
        .Do<UpdateMoodCommand>()
        .Do<StartupActorsCommand>()
        .Do<LoadLocalWallPaintCommand>()
        // A shared wall shows its session's picture, not what the player last stored on this device.
        .Do<LoadSharedWallsCommand>()
        .Do<SetCurrentAreaWallsResolutionModeCommand>(true)
        .Do<SetPaintEmissionBasedOnPhaseCommand>()
        .Do<FindAllPhotoHuntLocationsCommand>()
        .Do<UpdateActivePhotoHuntLocation>()
        // After the actors, whose saved states may show a page again.
        .Do<HideFoundPagesCommand>()
        .Do<EnableWindowsCommand>()
        .Do<UpdateCitySoundCommand>()
        .Do<DownloadBillboardCommand>()
        .Do<LoadFavoritePhotoFramesCommand>()
        .Do<SetCurrentLocationAnalyticsCommand>()
        .Do<PopoutLoadSceneUICommand>();

    // Marking comes after the choice of area, which asks whether the block was visited before; any
    // earlier, a first visit would look like a return. Where the area prevents it, the block stays
    // unvisited and the next entry can still count as the first.
    On<SceneLoadedEvent>()
        .Do<AbortIfAreaPreventsBlockVisitCommand>()
        .Do<MarkBlockAsVisitedCommand>();
}

}  // namespace wf
