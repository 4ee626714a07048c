/*
 * Declares the commands that create, move, show and hide the brush, and those that paint, apply,
 * cancel or revert strokes. The first group works on the brush reference; the second takes its
 * walls from CurrentAreaWallsCommand.
 */
#pragma once

#include "graffiti/surface/wall_commands.h"

namespace wf {

class IBrush;
struct GraffitiStatus;

class InstantiateBrushCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};

    void Execute() override;
};

/// Puts the brush on the wall under the finger, or hides it when there is none nearby.
class MoveBrushOnWallCommand : public Command {
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    // The routes pass no argument for this, so the command belongs only in chains started by an
    // event that carries a touch position.
    InjectParameter<Vec2> touchPosition{this, "touchPosition"};

    void Execute() override;
};

/// Does nothing while there is no brush.
class SetBrushEnabledCommand : public CommandWith<bool> {
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};

    void Execute(bool isEnabled) override;
};

// A missing brush counts as hidden, so the chain also stops when there is none.
class AbortIfBrushIsHiddenCommand : public Command {
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};

    void Execute() override;
};

// Needs a living brush, unlike SetBrushEnabledCommand, so it must follow a step that has made sure
// of one.
class PaintBrushCommand : public CurrentAreaWallsCommand<> {
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};

    void Execute() override;
};

class ApplyStrokeCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

class CancelStrokeCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

class RevertStrokeCommand : public CurrentAreaWallsCommand<> {
    void Execute() override;
};

}  // namespace wf
