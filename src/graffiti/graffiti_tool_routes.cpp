/*
 * Binds the tool panel, palette, shape and placing routes of the painting mode. Panel buttons swap
 * the main buttons for a menu, and a choice made there updates the selection and brings the main
 * buttons back. Picking a shape or a word instantiates it, and the instantiated event then selects
 * it, so that gestures can move, scale and turn it until it is placed or deleted. Tutorial steps
 * are validated along the way.
 */
#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "graffiti/graffiti_context.h"
#include "graffiti/mode/tool_signals.h"
#include "graffiti/palette/brush_size_commands.h"
#include "graffiti/palette/color_commands.h"
#include "graffiti/palette/palette_signals.h"
#include "graffiti/shapes/selected_stencil_tool.h"
#include "graffiti/shapes/shape_commands.h"
#include "graffiti/shapes/stencil_commands.h"
#include "graffiti/shapes/tag_tool.h"
#include "graffiti/tools/graffiti_camera.h"
#include "graffiti/tools/tool_commands.h"
#include "graffiti/tutorial_gates.h"
#include "tutorial/tutorial_commands.h"
#include "world/hints/notice.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {
namespace {

// Hides all three menus without asking which one is open, so a single route serves every back
// button. The steps are appended to the given chain, so whatever the caller put there runs first.
// The tag tool is not among them and is closed by its own routes.
ICommandBinder ReturnToTray(ICommandBinder chain) {
    return chain
        .Do<SetStencilsUIVisibleCommand>(false)
        .Do<SetColorsUIVisibleCommand>(false)
        .Do<SetBrushesUIVisibleCommand>(false)
        .Do<SetGraffitiMainButtonsVisibleCommand>(true);
}

}  // namespace

void GraffitiContext::BindToolPanel() {
    Bind<Ref<IGraffitiToolUI>>();
    Bind<Ref<IGraffitiToolSprayButtonUI>>();

    On<SprayButtonTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:ColorMenuOpened")
        .Do<SetGraffitiMainButtonsVisibleCommand>(false)
        .Do<SetColorsUIVisibleCommand>(true);

    // Nothing here hides the selection again; the touch-up routes for strokes do that when the
    // finger lifts.
    On<SprayButtonHoldEvent>()
        .Do<SetBrushSelectionUIVisibleCommand>(true);

    On<StencilsButtonTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:ShapeMenuOpened")
        .Do<SetGraffitiMainButtonsVisibleCommand>(false)
        .Do<SetStencilsUIVisibleCommand>(true);

    On<BrushesButtonTappedEvent>()
        .Do<SetGraffitiMainButtonsVisibleCommand>(false)
        .Do<SetBrushesUIVisibleCommand>(true);

    // Unlike the other menus, the tag tool opens without hiding the main buttons, so closing it
    // needs no step to bring them back.
    On<TagsButtonTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:TagToolOpened")
        .Do<SetTagToolUIVisibleCommand>(true);

    ReturnToTray(On<GraffitiToolBackButtonTappedEvent>());

    On<ZoomButtonTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:ZoomUsed")
        .Do<UpdateZoomCommand>();
}

void GraffitiContext::BindPalette() {
    Bind<Ref<IGraffitiColorsUI>>();
    Bind<Ref<IColorsContainerUI>>();
    Bind<Ref<IBrushSelectionUI>>();
    Bind<Ref<IQuickBrushSelectionUI>>();

    // The new colour goes to the button, to the painting status that strokes read, and to the
    // saved state before the menu closes. The tutorial step is validated last, once the choice has
    // fully taken effect.
    On<ColorTappedEvent>()
        .Do<WaitFrameCommand>()
        .Do<UpdateSprayButtonColorCommand>()
        .Do<SelectColorButtonCommand>()
        .Do<UpdateGraffitiStatusColorCommand>()
        .Do<SetColorModelAsUsedCommand>()
        .Do<UpdateGameStateSelectedColorCommand>()
        .Do<UpdateGameStateRecentColorsCommand>()
        .Do<SetColorsUIVisibleCommand>(false)
        .Do<SetGraffitiMainButtonsVisibleCommand>(true)
        .Do<ValidateStepCommand>("ChangedColor");

    On<LockedColorTappedEvent>()
        .Do<ShowNoticeCommand>("locked-color");

    // Picking a recent colour does not update the list of recent colours, so the buttons keep
    // their order under the finger, and the menu is not closed.
    On<RecentColorTappedEvent>()
        .Do<SelectColorButtonCommand>()
        .Do<UpdateSprayButtonColorCommand>()
        .Do<UpdateGraffitiStatusColorCommand>()
        .Do<UpdateGameStateSelectedColorCommand>();

    On<ClearRecentColorsTappedEvent>()
        .Do<ClearGameStateRecentColorsCommand>();

    // The view follows the change event and not the routes that alter the list, so choosing a
    // colour and clearing the list need no refresh step of their own.
    On<GameStateRecentColorsUpdatedEvent>()
        .Do<UpdateRecentColorsCommand>();

    // The size is selected, stored and validated first; only then do the steps of ReturnToTray
    // close the menu.
    ReturnToTray(On<BrushSizeTappedEvent>()
        .Do<SelectBrushSizeCommand>()
        .Do<UpdateGameStateBrushSizeCommand>()
        .Do<ValidateStepCommand>("ChangedSize"));
}

void GraffitiContext::BindShapes() {
    Bind<Ref<IGraffitiStencilsUI>>();
    Bind<Ref<IStencilsContainerUI>>();
    Bind<Ref<IStickersContainerUI>>();
    Bind<Ref<ITagToolUI>>();

    // The menu is put away before the shape appears. The abort near the end leaves the shape in
    // place and skips only the last step, so the placement buttons are disabled just while a
    // tutorial is running.
    On<PlaceableShapeTappedEvent>()
        .Do<ValidateStepCommand>("PickedStencil")
        .Do<SetStencilsUIVisibleCommand>(false)
        .Do<SetGraffitiMainButtonsVisibleCommand>(true)
        .Do<SetShapeModelAsUsedCommand>()
        .Do<InstantiateShapeCommand>()
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<DisablePlacementButtons>();

    // A word typed and confirmed and a highlighted word tapped take the same steps: the tag tool
    // closes, and the text becomes a stencil.
    On<TagToolOkTappedEvent>()
        .Do<SetTagToolUIVisibleCommand>(false)
        .Do<InstantiateTextStencilCommand>();

    On<HighlightedWordTappedEvent>()
        .Do<SetTagToolUIVisibleCommand>(false)
        .Do<InstantiateTextStencilCommand>();
}

void GraffitiContext::BindPlacing() {
    Bind<Ref<ISelectedStencilToolUI>>();
    Bind<Ref<IShapeSticker>>();
    Bind<Refs<IStencil>>();
    BindLabeled<Ref<ITransformable>>(Label::Selected);

    // The old selection is destroyed before the new shape is selected; the other way round, the
    // new shape would be the one destroyed. The masks go on because a stencil limits where paint
    // lands.
    On<StencilInstantiatedEvent>()
        .Do<CenterInstantiatedStencilOnScreenCommand>()
        .Do<DestroySelectedStencilCommand>()
        .Do<SelectStencilCommand>()
        .Do<RecordSelectStencilAnalyticCommand>()
        .Do<UpdateStencilsColliderThicknessCommand>()
        .Do<SetSelectedStencilToolUIVisibleCommand>(true)
        .Do<SetSelectedStencilToolUIStickerCommand>(false)
        .Do<SetMaskEnabledForWallsOfCurrentAreaCommand>(true)
        .Do<SetColorsUIVisibleCommand>(false)
        .Do<SetGraffitiMainButtonsVisibleCommand>(true);

    // Follows the stencil route, but switches the tool UI to its sticker form and turns the wall
    // masks off, which also clears a mask left by a stencil that this sticker replaces.
    On<StickerInstantiatedEvent>()
        .Do<CenterInstantiatedStencilOnScreenCommand>()
        .Do<DestroySelectedStencilCommand>()
        .Do<SelectStencilCommand>()
        .Do<RecordSelectStickerAnalyticCommand>()
        .Do<SetSelectedStencilToolUIVisibleCommand>(true)
        .Do<SetSelectedStencilToolUIStickerCommand>(true)
        .Do<SetMaskEnabledForWallsOfCurrentAreaCommand>(false)
        .Do<SetColorsUIVisibleCommand>(false);

    // The shape gestures need a selected shape and abort without one. The drag offset is taken at
    // the start, before the touch-down route updates the position.
    On<MultiTouchStartEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsUnavailable)
        .Do<SetTransformableDragOffsetCommand>();

    On<MultiTouchDownEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsUnavailable)
        .Do<UpdateTransformablePositionCommand>();

    On<PinchMovedEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsUnavailable)
        .Do<UpdateTransformableScaleCommand>();

    On<TwistEvent>()
        .Do<AbortIfSelectedTransformableCommand>(CommandCondition::IsUnavailable)
        .Do<UpdateTransformableRotationCommand>();

    // The root asks a tutorial's conditions when a finger lifts. That is before a button has done its work, and the
    // right mouse button lifts no finger, so the next three responses ask again.
    On<MultiTouchUpEvent>()
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<CheckUITutorialStepConditionsCommand>();

    // The ghost is shown for a frame before the sticker is placed and hidden afterwards. The
    // selected shape is destroyed only once it has been placed, and the undo button is updated
    // after that. The abort sits below all the real work, so outside a tutorial only the condition
    // check is skipped.
    On<PlaceStickerButtonTappedEvent>()
        .Do<SetStickerGhostVisibleCommand>(true)
        .Do<WaitFrameCommand>()
        .Do<PlaceStickerCommand>()
        .Do<MarkDynamicWallsAsPaintedCommand>()
        .Do<SetStickerGhostVisibleCommand>(false)
        .Do<SetSelectedStencilToolUIVisibleCommand>(false)
        .Do<DestroySelectedStencilCommand>()
        .Do<UpdateUndoInteractableCommand>()
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<CheckUITutorialStepConditionsCommand>();

    // The masks are turned off here since the deleted shape may be a stencil; placing a sticker
    // needs no such step, as its masks went off when it was instantiated.
    On<DeleteStencilButtonTappedEvent>()
        .Do<SetSelectedStencilToolUIVisibleCommand>(false)
        .Do<DestroySelectedStencilCommand>()
        .Do<SetMaskEnabledForWallsOfCurrentAreaCommand>(false)
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<CheckUITutorialStepConditionsCommand>();

    // Both responses to this event run, and each aborts unless its own step validates. Only the
    // stencil one sets the sticker form of the tool UI.
    On<UpdateUITutorialEvent>()
        .Do<AbortOnFailedValidateStepCommand>("PlacedStencil")
        .Do<SetSelectedStencilToolUIVisibleCommand>(true)
        .Do<SetSelectedStencilToolUIStickerCommand>(false);

    On<UpdateUITutorialEvent>()
        .Do<AbortOnFailedValidateStepCommand>("PlacedSticker")
        .Do<SetSelectedStencilToolUIVisibleCommand>(true);
}

}  // namespace wf
