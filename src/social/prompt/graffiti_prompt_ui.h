#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "framework/ui/ui_view.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class GraffitiPromptPoppedInEvent;
class GraffitiPromptRequestConfirmEvent;
class GraffitiPromptRequestCreateNewEvent;
class GraffitiPromptRequestJoinEvent;
class GraffitiPromptRequestNewSessionEvent;
class GraffitiPromptShareEvent;
class IWall;
class Text;
struct GameStateModel;

class IGraffitiPromptUI : public virtual IUIView {
public:
    /// While this is set, the prompt can no longer be cancelled.
    virtual bool ProccesingVisible() const = 0;
    virtual void ShowNewOptions() = 0;
    virtual void SetProcessingVisible(bool visible) = 0;
};

/// The bubble that offers to paint a tapped wall, and for a shared wall its session: the code, the painters, and the
/// options to create a session or join one.
class GraffitiPromptUIView : public View, public IGraffitiPromptUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void SetWall(const Handle<IWall>& wall);
    /// Points the bubble at that place, as nearly as it can without leaving `canvas`. The session's options open
    /// beside the strip, on the side away from the tap, and inside `canvas` too.
    void SetPosition(Vec2 canvasPosition, const Rect& canvas, bool isRightSide);

    bool ProccesingVisible() const override { return processingVisual->IsActiveSelf(); }
    void ShowNewOptions() override;
    void SetProcessingVisible(bool visible) override { processingVisual->SetActive(visible); }
    void PopoutAndDestroy() override;

private:
    void OnPoppedIn();
    void HideOptionsAtOnce();

    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<GraffitiPromptPoppedInEvent> poppedInEvent{this, "poppedInEvent"};
    Inject<GraffitiPromptRequestConfirmEvent> requestConfirmEvent{this, "requestConfirmEvent"};
    Inject<GraffitiPromptRequestNewSessionEvent> requestNewSessionEvent{this, "requestNewSessionEvent"};
    Inject<GraffitiPromptRequestCreateNewEvent> requestCreateNewEvent{this, "requestCreateNewEvent"};
    Inject<GraffitiPromptRequestJoinEvent> requestJoinEvent{this, "requestJoinEvent"};
    Inject<GraffitiPromptShareEvent> shareEvent{this, "shareEvent"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> button;
    Handle<AnimatedButton> newSessionButton;
    Handle<AnimatedButton> shareButton;
    Handle<AnimatedButton> newButton;
    Handle<AnimatedButton> joinButton;
    Handle<AnimatedPanel> sharedWallOptions;
    Handle<AnimatedPanel> sharedWallNewOptions;
    Handle<Text> roomcodeTextfield;
    Handle<Text> amountUsersTextfield;
    std::vector<Handle<SceneObject>> sharedWallVisuals;
    Handle<SceneObject> leftPosition;
    Handle<SceneObject> rightPosition;
    Handle<SceneObject> processingVisual;
    Handle<IWall> wall;
    bool isPoppedIn = false;
    /// Where the strip stands over the bubble when the options have room beside it.
    std::optional<Vec2> stripHome;
};

}  // namespace wf
