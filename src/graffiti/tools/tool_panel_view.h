/*
 * Two views make up the tool panel: one for the panel as a whole and one for its spray button.
 * Each registers itself under an interface, so commands can drive it without knowing its widgets,
 * and each reports the player's input through injected events. The widgets are bound by name in
 * Describe. The panel stores no state beyond those bindings, while the spray button remembers
 * whether the current touch has already become a hold.
 */
#pragma once

#include "framework/ui/touch_widgets.h"
#include "graffiti/mode/tool_panel.h"

namespace wf {

class AnimatedButton;
class AnimatedUIGroup;
class BrushesButtonTappedEvent;
class ClearRecentColorsTappedEvent;
class CloseGraffitiButtonTappedEvent;
class FadeCanvasGroup;
class Graphic;
class RecentColorsUI;
class RecentColorTappedEvent;
class SprayButtonHoldEvent;
class SprayButtonTappedEvent;
class StencilsButtonTappedEvent;
class TagsButtonTappedEvent;
class UndoButtonTappedEvent;
class ZoomButtonTappedEvent;
struct CameraStatus;
struct GameStateModel;

// Which zoom buttons respond and which marks show is derived from the camera status and the game
// state, not stored here.
class GraffitiToolUIView : public View, public IGraffitiToolUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void Show() override;
    // Showing or hiding the main buttons also updates the marks for new items.
    void SetMainButtonsVisible(bool visible) override;
    void SetUndoInteractable(bool interactable) override;
    // DestroyGraffitiUICommand calls this last, after it has removed the drawers and the tag tool.
    void AnimateOutAndDestroy() override;
    void UpdateRecentColors(const std::vector<Color>& colors) override;
    // This works both ways on all four tools, whereas the three Enable methods below open single
    // tools and have no counterpart that closes them.
    void ToggleGraffitiToolsUI(bool enabled) override;
    void EnableStickerButton() override;
    void EnablePaintingButton() override;
    void EnableTagButton() override;

private:
    // Polling each frame lets the zoom buttons follow the camera, whatever has moved it.
    void Update() override;
    void ShowNewIndicators(bool show);

    Inject<ClearRecentColorsTappedEvent> clearRecentColorsTappedEvent{this, "clearRecentColorsTappedEvent"};
    Inject<RecentColorTappedEvent> recentColorTappedEvent{this, "recentColorTappedEvent"};
    Inject<UndoButtonTappedEvent> undoButtonTappedEvent{this, "undoButtonTappedEvent"};
    Inject<TagsButtonTappedEvent> tagsButtonTappedEvent{this, "tagsButtonTappedEvent"};
    Inject<StencilsButtonTappedEvent> stencilsButtonTappedEvent{this, "stencilsButtonTappedEvent"};
    Inject<BrushesButtonTappedEvent> brushesButtonTappedEvent{this, "brushesButtonTappedEvent"};
    Inject<CloseGraffitiButtonTappedEvent> closeGraffitiButtonTappedEvent{this, "closeGraffitiButtonTappedEvent"};
    Inject<ZoomButtonTappedEvent> zoomButtonTappedEvent{this, "zoomButtonTappedEvent"};
    Inject<Ref<IGraffitiToolUI>> graffitiToolUIRef{this, "graffitiToolUIRef"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    Handle<AnimatedUIGroup> animatedUIGroup;
    Handle<AnimatedButton> sprayButton;
    Handle<AnimatedButton> brushesButton;
    Handle<AnimatedButton> stencilsButton;
    Handle<AnimatedButton> tagsButton;
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> undoButton;
    Handle<AnimatedButton> zoomInButton;
    Handle<AnimatedButton> zoomOutButton;
    // Lit for unseen stencils and unseen stickers alike.
    Handle<SceneObject> newStencilIndicator;
    Handle<SceneObject> newColorIndicator;
    Handle<FadeCanvasGroup> mainButtonContainer;
    Handle<FadeCanvasGroup> loadingContainer;
    Handle<RecentColorsUI> recentColors;
};

/// Shows the paint's colour, and tells a tap from a hold or a swipe.
class GraffitiToolSprayButtonUIView : public View, public IGraffitiToolSprayButtonUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void UpdatePickedColor(Color color) override;

private:
    // A touch that has moved vertically beyond the tolerance is passed on to OnHold, so a swipe
    // and a long touch end in the same event.
    void OnTouch(AnimatedTouchButton::HandleData touch);
    void OnHold();
    void OnClick();

    Inject<Ref<IGraffitiToolSprayButtonUI>> graffitiToolSprayButtonUIRef{this, "graffitiToolSprayButtonUIRef"};
    Inject<SprayButtonTappedEvent> sprayButtonTappedEvent{this, "sprayButtonTappedEvent"};
    // Sent at most once per touch, and then the tap event is held back.
    Inject<SprayButtonHoldEvent> sprayButtonHoldEvent{this, "sprayButtonHoldEvent"};

    Handle<Graphic> brushImage;
    // The click and the enabled state come from this widget, the touch positions and the long
    // touch from the one below.
    Handle<AnimatedButton> sprayButton;
    Handle<AnimatedTouchButton> sprayButtonSlideUp;
    /// In screen pixels.
    float swipeUpTolerance = 50;

    // True from the moment a touch counts as a hold or swipe until the next touch down.
    bool swipedUpOnSprayButton = false;
};

}  // namespace wf
