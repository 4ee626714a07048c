#pragma once

#include <string>

#include "engine/core/handle.h"
#include "framework/core/command.h"

namespace wf {

class ICanvasUI;
class IGraffitiPromptUI;
class IWall;
struct GameStateModel;
struct TappedPointStatus;

namespace DeviceHelper {

/// A phone, unless the screen is more than 6.5 inches across and not twice as long as it is wide.
bool IsPhone();

}  // namespace DeviceHelper

/// Opens the prompt at the tapped point, for the tapped wall.
class InstantiateGraffitiPromptUICommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void Execute() override;
};

class SetGraffitiPromptProcessingVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};

    void Execute(bool visible) override;
};

class AbortIfGraffitiPromptProcessingVisibleCommand : public Command {
    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};

    void Execute() override;
};

class ShowGraffitiPromptNewOptionsCommand : public Command {
    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};

    void Execute() override;
};

/// The panels of a shared wall's session, each for the wall of the signal.
class SessionPanelCommand : public Command {
protected:
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<Handle<IWall>> wall{this, "wall"};

    std::string SessionOf(const Handle<IWall>& wall) const;
    template <class T>
    Ptr<T> Open(const std::string& resource);
};

/// Asks before a wall with a session leaves it: accept goes on, cancel aborts. A wall without one goes on at once.
/// Over time.
class ShowGraffitPromptWarningWallUICommand : public SessionPanelCommand {
    void ExecuteOverTime() override;
};

class InstantiateGraffitiPromptNewSharedWallUICommand : public SessionPanelCommand {
    void Execute() override;
};

class InstantiateGraffitiPromptJoinSharedWallUICommand : public SessionPanelCommand {
    void Execute() override;
};

class InstantiateGraffitiPromptNewlyCreatedSharedWallUICommand : public SessionPanelCommand {
    void Execute() override;
};

class InstantiateGraffitiPromptShareSharedWallUICommand : public SessionPanelCommand {
    void Execute() override;
};

}  // namespace wf
