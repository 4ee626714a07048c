#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/condition.h"
#include "graffiti/surface/wall_commands.h"
#include "tutorial/tutorial.h"

// The tutorials hand out the tools one by one: stickers, then paint, then stencils, then tags.
namespace wf {

class IGraffitiStencilsUI;
class IGraffitiToolUI;

/// The target wall ids of the walls on which those two tutorials are given.
inline constexpr std::string_view kPaintingTutorialWallId = "4db2b06d-8ded-448b-8d78-bc5e938cf6df";
inline constexpr std::string_view kStencilTutorialWallId = "21ea3455-c3e3-4180-a09a-4d0c821015a7";

/// Whether any tutorial of that kind is completed.
bool IsTutorialFinished(const Refs<IUITutorialObject>& tutorials, TutorialTypes kind);
/// The wall with that target wall id if the camera faces it, or else null.
Ptr<IWall> FindWallInView(const Refs<IWall>& walls, const ICamera& camera, std::string_view targetWallId);

/// Holds while the camera faces that wall, so that a tutorial is given only where its tools are on offer.
class WallInViewCondition : public Condition {
public:
    void Describe(Fields& f) override { f("targetWallId", targetWallId); }
    bool Check() override;

private:
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    std::string targetWallId;
};

template <TutorialTypes Kind>
class AbortIfTutorialIsNotFinishedCommand : public Command {
    Inject<Refs<IUITutorialObject>> tutorials{this, "tutorials"};

    void Execute() override {
        if (!IsTutorialFinished(*tutorials, Kind)) Abort();
    }
};

using AbortIfStickerTutorialIsNotFinishedCommand = AbortIfTutorialIsNotFinishedCommand<TutorialTypes::Sticker>;
using AbortIfPaintingTutorialIsNotFinishedCommand = AbortIfTutorialIsNotFinishedCommand<TutorialTypes::Painting>;
using AbortIfStencilTutorialIsNotFinishedCommand = AbortIfTutorialIsNotFinishedCommand<TutorialTypes::Stencil>;

/// Hands out a tool at the wall of its tutorial, and everywhere once that is completed. Like the panel commands, it
/// does nothing once its panel is gone.
class EnableTaughtToolCommand : public CurrentAreaWallsCommand<> {
protected:
    bool IsOnOffer(TutorialTypes kind, std::string_view tutorialWallId) const;

private:
    Inject<Refs<IUITutorialObject>> tutorials{this, "tutorials"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
};

class EnablePaintingUICommand : public EnableTaughtToolCommand {
    Inject<Ref<IGraffitiToolUI>> graffitiToolUIRef{this, "graffitiToolUIRef"};

    void Execute() override;
};

class EnableStencilUICommand : public EnableTaughtToolCommand {
    Inject<Ref<IGraffitiStencilsUI>> stencilsUIRef{this, "stencilsUIRef"};

    void Execute() override;
};

/// Tells the running tutorial what the player has done.
class ValidateStepCommand : public CommandWith<std::string> {
    Inject<Ref<IUITutorial>> uiTutorialRef{this, "uiTutorialRef"};

    void Execute(const std::string& tag) override;
};

/// Goes on only while the tutorial's step has that tag.
class AbortOnFailedValidateStepCommand : public CommandWith<std::string> {
    Inject<Ref<IUITutorial>> uiTutorialRef{this, "uiTutorialRef"};

    void Execute(const std::string& tag) override;
};

/// Makes the stencil tutorial's wall the tapped one, if it is in view.
class ForceStartStencilTutorial : public CurrentAreaWallsCommand<> {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

}  // namespace wf
