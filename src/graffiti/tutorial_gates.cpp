/*
 * Tools and tutorial steps are gated here by two questions: whether a kind of tutorial is
 * completed, and whether the camera faces the wall it is given on. Both are searches over live
 * references, so the answers are worked out afresh on each call.
 */
#include "graffiti/tutorial_gates.h"

#include "graffiti/mode/tool_panel.h"
#include "graffiti/shapes/shape_panel.h"
#include "graffiti/surface/wall.h"

namespace wf {

WF_COMPONENT(WallInViewCondition);

bool IsTutorialFinished(const Refs<IUITutorialObject>& tutorials, TutorialTypes kind) {
    // Kind and completion must hold for the same tutorial; with no tutorials at all the answer is
    // false.
    return tutorials.Find([kind](const auto& each) { return each.GetTutorialType() == kind && each.IsCompleted(); });
}

Ptr<IWall> FindWallInView(const Refs<IWall>& walls, const ICamera& camera, std::string_view targetWallId) {
    return walls.Find(
        [&](const IWall& wall) { return wall.TargetWallId() == targetWallId && IsFacingWall(camera, wall); });
}

bool EnableTaughtToolCommand::IsOnOffer(TutorialTypes kind, std::string_view tutorialWallId) const {
    // A completed tutorial settles it, and the camera is then not consulted.
    return IsTutorialFinished(*tutorials, kind) || FindWallInView(*walls, *cameraRef->Get(), tutorialWallId);
}

void EnablePaintingUICommand::Execute() {
    const auto panel = graffitiToolUIRef->Live();
    if (panel && IsOnOffer(TutorialTypes::Painting, kPaintingTutorialWallId)) panel->EnablePaintingButton();
}

void EnableStencilUICommand::Execute() {
    const auto panel = stencilsUIRef->Live();
    if (panel && IsOnOffer(TutorialTypes::Stencil, kStencilTutorialWallId)) panel->ToggleStencil(true);
}

bool WallInViewCondition::Check() {
    return FindWallInView(*walls, *cameraRef->Get(), targetWallId);
}

void ValidateStepCommand::Execute(const std::string& tag) {
    uiTutorialRef->Get()->ValidateStep(tag);
}

void AbortOnFailedValidateStepCommand::Execute(const std::string& tag) {
    // Aborting keeps the commands after this one from running.
    if (!uiTutorialRef->Get()->OnValidation(tag)) Abort();
}

void ForceStartStencilTutorial::Execute() {
    // With no such wall in view, the tapped wall stays as it was.
    if (const auto wall = FindWallInView(*walls, *cameraRef->Get(), kStencilTutorialWallId))
        tappedPointStatus->Wall = wall;
}

}  // namespace wf
