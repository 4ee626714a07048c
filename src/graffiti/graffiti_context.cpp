/*
 * Wires the painting mode together as chains of commands that run in order when a signal or event
 * arrives, where an abort ends only its own chain. Entering builds the tools and opens them as far
 * as the tutorials allow; touches then drive strokes, and two-finger drags drive the camera. There
 * are two ways out, by closing and through an entrance, and both pass through PutToolsAway before
 * the context is left. The tool panel, palette and shape routes are bound from here too, but
 * defined apart.
 */
#include "graffiti/graffiti_context.h"

#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "gamedata/signals/reward_signals.h"
#include "graffiti/mode/brush.h"
#include "graffiti/mode/brush_commands.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/mode/graffiti_status_commands.h"
#include "graffiti/mode/painted_wall_commands.h"
#include "graffiti/palette/brush_size_commands.h"
#include "graffiti/palette/color_commands.h"
#include "graffiti/shapes/selected_stencil_tool.h"
#include "graffiti/shapes/shape_commands.h"
#include "graffiti/shapes/stencil_commands.h"
#include "graffiti/tools/graffiti_camera.h"
#include "graffiti/tools/tool_commands.h"
#include "graffiti/tutorial_gates.h"
#include "tutorial/tutorial_commands.h"
#include "tutorial/tutorial_signals.h"
#include "world/actors/trigger_commands.h"
#include "world/areas/current_area_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/entrances/obstruction_guards.h"
#include "world/input/movement_commands.h"
#include "world/input/movement_guards.h"
#include "world/input/movement_input_view.h"
#include "world/input/movement_signals.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {
namespace {

constexpr const char* kAnalyticSession = "GraffitiMode";

/// The steps that both ways out share: the paint is stored however the mode is left.
ICommandBinder PutToolsAway(ICommandBinder chain) {
    // Spray and brush go off before the wait for the UI animations, so they are not left on while
    // the panels finish. The walls stop being dynamic before their paint is saved, and callers
    // append their own steps after the save.
    return chain
        .Do<SetSprayEnabledCommand>(false)
        .Do<SetBrushEnabledCommand>(false)
        .Do<DestroyGraffitiUICommand>()
        .Do<ResetCameraZoomCommand>(false)
        .Do<WaitForUIAnimationsCommand>()
        .Do<SetCurrentAreaWallsDynamicCommand>(false)
        .Do<SavePaintOfWallsInCurrentAreaCommand>();
}

}  // namespace

// The base bindings come first, then the state and view references that this context owns, and
// then the routes that use them.
void GraffitiContext::SetBindings() {
    Context::SetBindings();
    Bind<GraffitiStatus>();
    Bind<UndoButtonTappedEvent>();
    Bind<CloseGraffitiButtonTappedEvent>();
    Bind<Ref<IBrush>>();
    Bind<Ref<IMovementInput>>();

    BindToolPanel();
    BindPalette();
    BindShapes();
    BindPlacing();
    BindEntry();
    BindLeaving();
    BindStrokes();
    BindCameraMovement();
    BindWorld();
}

void GraffitiContext::BindEntry() {
    // This response has its own chain, so the tutorial aborts in the other responses to the same
    // signal cannot skip it.
    On<EnterContextSignal>()
        .Do<IncreaseMessagingStatusDrawingsCommand>();

    // The views and the brush are created before the steps that select a size and colour, and the
    // spray is enabled only after that. At the end, each abort guards the tools behind it: with
    // the sticker tutorial finished but the painting one unfinished, the sticker and painting UI
    // are enabled while the stencil and tag UI are not. A step that must run for everyone
    // therefore belongs above the first abort.
    On<EnterContextSignal>()
        .Do<UnlockFirstSticker>()
        .Dispatch<UnlockRewardEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/GraffitiToolUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/GraffitiStencilsUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/GraffitiBrushUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/GraffitiColorsUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/SelectedStencilToolUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/TagToolUI", CanvasLayer::UI)
        .Do<InstantiateBrushCommand>()
        .Do<InstantiatePlaceableShapesCommand>()
        .Do<InstantiateColorsCommand>()
        .Do<SetCurrentAreaWallsDynamicCommand>(true)
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(false)
        .Do<SelectGameStateBrushSizeCommand>()
        .Do<SelectGameStateSelectedColorCommand>()
        .Do<SetSprayEnabledCommand>(true)
        .Do<SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand>()
        .Do<ResetCameraZoomCommand>(true)
        .Do<SetCameraPanToTappedPointCommand>()
        .Do<FaceTappedWallCommand>()
        .Do<UpdateUndoInteractableCommand>()
        .Do<StartAnalyticSessionCommand>(kAnalyticSession)
        .Do<SetGraffitiMainButtonsVisibleCommand>(true)
        .Do<CachePaintedWallsCommand>()
        .InstantiateView<DoubleTouchMovementInputView>()
        .Do<ShowGraffitiToolCommand>()
        .Do<AllowLeavingGraffitiCommand>()
        .Do<ActivateNextUITutorialCommand>()
        .Do<SetupGraffitiUICommand>(false)
        .Do<EnableStickerUICommand>()
        .Do<AbortIfStickerTutorialIsNotFinishedCommand>()
        .Do<EnablePaintingUICommand>()
        .Do<AbortIfPaintingTutorialIsNotFinishedCommand>()
        .Do<EnableStencilUICommand>()
        .Do<AbortIfStencilTutorialIsNotFinishedCommand>()
        .Do<EnableTagUICommand>();

    // Runs while the catalogues are built; the first response turns the tab off again until its own gates pass.
    On<EnterContextSignal>()
        .Do<AbortIfStencilTutorialIsNotFinishedCommand>()
        .Do<EnableStencilUICommand>();
}

void GraffitiContext::BindLeaving() {
    // The platform's back action is turned into the close button's event, so both take exactly the
    // same way out.
    On<ApplicationBackEvent>()
        .Dispatch<CloseGraffitiButtonTappedEvent>();

    // Leaving is begun before the closing event goes out, so a camera drag that is still going on
    // is already stopped by its AbortIfLeavingGraffitiCommand while the tools are put away.
    On<CloseGraffitiButtonTappedEvent>()
        .Do<BeginLeavingGraffitiCommand>()
        .Dispatch<GraffitiClosingEvent>();

    // The cancelled event comes last, so whoever hears it finds the paint saved and the wall masks
    // off.
    PutToolsAway(On<GraffitiClosingEvent>())
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(true)
        .Do<SetMaskEnabledForWallsOfCurrentAreaCommand>(false)
        .Dispatch<GraffitiCanceledEvent>();

    // A chain of its own lets the return from the wall start without waiting for the UI animations
    // in the chain above.
    On<GraffitiClosingEvent>()
        .Do<ReturnFromTappedWallCommand>();

    On<LeaveContextSignal>()
        .Do<HideUITutorialCommand>();

    // Tied to the context rather than to a button, this cleanup serves both ways out. It ends the
    // analytic session under the name that entry started it with, and destroys the movement input
    // and the brush that entry created.
    On<LeaveContextSignal>()
        .Do<StopAnalyticSessionCommand>(kAnalyticSession)
        .Do<DestroyViewRefCommand<IMovementInput>>()
        .Do<HideAllEntrancesInCurrentAreaCommand>()
        .Do<DestroyStencilsCommand>()
        .Do<DestroyViewRefCommand<ISelectedStencilToolUI>>()
        .Do<DestroyViewRefCommand<IBrush>>()
        .Do<GiveXPForNewlyPaintedWallsCommand>();

    // The root stores the paint itself; this keeps the record of which walls have some.
    On<ApplicationQuitEvent>()
        .Do<SaveGameStateCommand>();
}

void GraffitiContext::BindStrokes() {
    // The start of a touch places the brush and marks the walls but lays no paint; that happens in
    // the touch-down and touch-up routes below. A brush that was hidden jumps to the finger at
    // once, so nothing is filled in from the previous stroke.
    On<SingleTouchStartEvent>()
        .Do<AbortIfStickerTutorialIsNotFinishedCommand>()
        .Do<AbortIfPaintingTutorialIsNotFinishedCommand>()
        .Do<AbortIfSprayEnabledCommand>(false)
        .Do<MoveBrushOnWallCommand>()
        .Do<SetBrushEnabledCommand>(true)
        .Do<MarkDynamicWallsAsPaintedCommand>();

    // The move has to come before the paint, because PaintBrushCommand asks the brush for its
    // spray bounds, and those include the dots that the move has just laid along the way.
    On<SingleTouchDownEvent>()
        .Do<AbortIfStickerTutorialIsNotFinishedCommand>()
        .Do<AbortIfPaintingTutorialIsNotFinishedCommand>()
        .Do<AbortIfSprayEnabledCommand>(false)
        .Do<MoveBrushOnWallCommand>()
        .Do<PaintBrushCommand>();

    // A finger still moves in the frame in which it lifts.
    On<SingleTouchUpEvent>()
        .Do<AbortIfBrushIsHiddenCommand>()
        .Do<MoveBrushOnWallCommand>()
        .Do<PaintBrushCommand>();

    // This is separate from the response above, whose abort on a hidden brush must not keep the
    // stroke from being applied. It is bound second, so the last bit of paint is laid before the
    // stroke is closed. The undo button is updated after that, when the stroke counts.
    On<SingleTouchUpEvent>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<ApplyStrokeCommand>()
        .Do<SetBrushSelectionUIVisibleCommand>(false)
        .Do<ProcessPaintTriggersCommand>()
        .Do<UpdateUndoInteractableCommand>()
        .Do<RecordAnalyticsCommand>("Graffiti:Paint");

    // A finger lifted over the UI still closes its stroke, but adds no last dot, processes no
    // paint triggers and records no paint analytics.
    On<UITouchUpEvent>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<ApplyStrokeCommand>()
        .Do<SetBrushSelectionUIVisibleCommand>(false)
        .Do<UpdateUndoInteractableCommand>();

    // A cancelled touch discards the open stroke instead of applying it, so the undo button is
    // left as it was.
    On<SingleTouchCancelDelayedEvent>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<CancelStrokeCommand>();

    On<UndoButtonTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:Undo")
        .Do<RevertStrokeCommand>()
        .Do<UpdateUndoInteractableCommand>();
}

void GraffitiContext::BindWorld() {
    On<TriggerPaintEvent>()
        .Do<DispatchTriggerEventCommand>();

    On<EntranceUnlockedEvent>()
        .Do<SetUnlockedEntranceVisibleCommand>(true);

    // Beginning to leave comes after the area check, so a tap on an entrance that fails it leaves
    // the mode running.
    On<EntranceTappedEvent>()
        .Do<WaitFrameCommand>()
        .Do<AbortIfAreaEntranceIsNotInAreaCommand>()
        .Do<BeginLeavingGraffitiCommand>()
        .Do<DispatchLeavingByEntranceCommand>();

    // Unlike closing, this way neither turns the paint indicator back on nor sends
    // GraffitiCanceledEvent. The move is requested last, because the steps before it work on the
    // walls of the current area, which must still be the painted one.
    PutToolsAway(On<GraffitiLeavingByEntranceEvent>())
        .Do<SetMaskEnabledForWallsOfCurrentAreaCommand>(false)
        .Do<RequestMoveToAreaOfAreaEntranceCommand>();

    // A failed validation ends the chain, so only the sticker tutorial's end unblocks the way and
    // closes the mode, by the same route as the button.
    On<FinishedUITutorialEvent>()
        .Do<AbortOnFailedValidateStepCommand>("FinishedStickerTutorial")
        .Do<SetCurrentAreaUnblockRightCommand>()
        .Dispatch<CloseGraffitiButtonTappedEvent>();
}

// These chains abort when a shape is selected, the opposite of the gesture routes for shapes, so a
// drag moves either the camera or the shape and not both. The brush is hidden at each stage, which
// keeps a camera drag from painting.
void GraffitiContext::BindCameraMovement() {
    // A drag that goes on while the mode closes moves nothing and wakes no wall again.
    On<MovementInputStartEvent>()
        .Do<AbortIfLeavingGraffitiCommand>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<InitializeCameraStrafeCommand>()
        .Do<ForgetStrafeProgressBeforeWallCommand>();

    On<MovementInputUpdateEvent>()
        .Do<AbortIfLeavingGraffitiCommand>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<MoveCameraBasedOnSwitchInputCommand>()
        .Do<LiftCameraBasedOnSwitchInputCommand>()
        .Do<UpdateGameSaveAreaPositionCommand>();

    // The leaving check stands lower here than in the two routes above: the strafe is reset even
    // while the mode closes, and only the update of the dynamic walls is skipped.
    On<MovementInputEndEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<SetBrushEnabledCommand>(false)
        .Do<ResetCameraStrafeCommand>(true)
        .Do<AbortIfLeavingGraffitiCommand>()
        .Do<UpdateCurrentAreaWallsDynamicCommand>();

    // After the walls above, which are chosen by where the pushed camera looks.
    On<MovementInputEndEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<ResetCameraPushCommand>()
        .Do<RecordAnalyticsCommand>("Graffiti:MovedCamera");
}

}  // namespace wf
