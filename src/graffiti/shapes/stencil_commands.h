/*
 * Declares the commands that make, select, move and remove stencils, stickers and tags. They keep
 * no state of their own between runs: parameters come with the signal that starts a chain, and the
 * rest sits in injected holders. The selection lives in the one labelled `Selected`, which
 * `SelectStencilCommand` fills and `DestroySelectedStencilCommand` empties. The commands that
 * move, scale or turn dereference it without a test, so a chain must run them only while a
 * selection is live; `AbortIfSelectedTransformableCommand` can end a chain before that.
 */
#pragma once

#include "framework/helpers/command_condition.h"
#include "graffiti/mode/panel_command.h"
#include "graffiti/shapes/shape_signals.h"
#include "graffiti/shapes/stencil.h"
#include "graffiti/surface/wall_commands.h"

namespace wf {

class ICamera;

// Makes either kind of shape from its picture. `isSticker` picks both the prefab and the signal
// that announces it, so the two always agree.
class InstantiateShapeCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<StencilInstantiatedEvent> stencilInstantiatedEvent{this, "stencilInstantiatedEvent"};
    Inject<StickerInstantiatedEvent> stickerInstantiatedEvent{this, "stickerInstantiatedEvent"};
    InjectParameter<bool> isSticker{this, "isSticker"};
    InjectParameter<std::shared_ptr<Sprite>> sprite{this, "sprite"};

    void Execute() override;
};

/// A signal without a font gives the default one.
class InstantiateTextStencilCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<StencilInstantiatedEvent> stencilInstantiatedEvent{this, "stencilInstantiatedEvent"};
    InjectParameter<std::string> text{this, "text"};
    InjectParameter<GraffitiFont> font{this, "font", Optional};

    void Execute() override;
};

/// With no wall in the middle of the screen, one is looked for over the next frames, from the top down; until then the
/// stencil floats before the camera. The chain does not wait for that.
class CenterInstantiatedStencilOnScreenCommand : public Command {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    InjectParameter<Handle<IStencil>> stencil{this, "stencil"};

    void Execute() override;
    // The height is a share of the screen: 0 is the bottom edge and 0.5 the middle.
    bool PlaceOnWall(IStencil& placed, float screenHeightFactor) const;
    // Takes its own handle by value, because it runs on after `Execute` has returned and the
    // command's parameter may have changed by then.
    Routine FindPosition(Handle<IStencil> placed);
};

// Needs a stencil that already has its picture, since a shape's key is its sprite's name. Tags
// share one key, whatever their text.
class RecordSelectStencilAnalyticCommand : public Command {
    InjectParameter<Handle<IStencil>> stencil{this, "stencil"};

    void Execute() override;
};

class RecordSelectStickerAnalyticCommand : public Command {
    InjectParameter<Handle<IStencil>> sticker{this, "sticker"};

    void Execute() override;
};

// Gives its subclasses the selection. The type is `ITransformable`, so they work alike on
// stencils, stickers and tags.
template <class... Parameters>
class SelectionCommand : public CommandWith<Parameters...> {
protected:
    Inject<Ref<ITransformable>> selectedRef{this, "selectedRef", Label::Selected};
};

// Replaces the former selection without destroying it. The colliders do not follow by themselves:
// `UpdateStencilsColliderThicknessCommand` has to run afterwards.
class SelectStencilCommand : public SelectionCommand<> {
    InjectParameter<Handle<IStencil>> stencil{this, "stencil"};

    void Execute() override { selectedRef->Set(static_cast<ITransformable*>(&**stencil)); }
};

class DestroySelectedStencilCommand : public SelectionCommand<> {
    void Execute() override;
};

// The condition decides whether it is a live selection or the lack of one that ends the chain.
class AbortIfSelectedTransformableCommand : public SelectionCommand<CommandCondition> {
    void Execute(CommandCondition condition) override;
};

// Needed after each change of selection. A new stencil fits itself with the `Thin` collider, so
// without this an older one would keep the reach meant for the selected one.
class UpdateStencilsColliderThicknessCommand : public SelectionCommand<> {
    Inject<Refs<IStencil>> stencils{this, "stencils"};

    void Execute() override;
};

// Runs once as a drag begins. Run at every move, it would cancel the movement out, as the offset
// would be taken afresh from the new touch.
class SetTransformableDragOffsetCommand : public SelectionCommand<> {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    InjectParameter<Vec2> touchPosition{this, "touchPosition"};

    void Execute() override;
};

/// Far from any wall the selection floats before the camera.
class UpdateTransformablePositionCommand : public SelectionCommand<> {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    InjectParameter<Vec2> touchPosition{this, "touchPosition"};

    void Execute() override;
};

// Steps add up: two that come to 0.1 each take a scale of 1 to 1.2.
class UpdateTransformableScaleCommand : public SelectionCommand<> {
    InjectParameter<float> pinchDelta{this, "pinchDelta"};

    void Execute() override;
};

class UpdateTransformableRotationCommand : public SelectionCommand<> {
    InjectParameter<float> twistAngle{this, "twistAngle"};

    void Execute() override { selectedRef->Live()->Twist(*twistAngle); }
};

// Switches the ghost alone; the preview that the player sees stays as it is.
class SetStickerGhostVisibleCommand : public PanelCommand<IShapeSticker, bool> {
    void Apply(IShapeSticker& sticker, bool visible) override { sticker.SetGhostVisible(visible); }
};

/// Stamps the sticker's ghost into the dynamic walls, as one stroke.
class PlaceStickerCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

// Reaches stencils, stickers and tags alike, since each view joins the list when it is
// initialized.
class DestroyStencilsCommand : public Command {
    Inject<Refs<IStencil>> stencils{this, "stencils"};

    void Execute() override;
};

}  // namespace wf
