/*
 * Clicks on the tool panel leave here as events, and commands act on the panel through the
 * interface it registers in a shared reference. The zoom buttons are the exception, since they
 * follow the camera status every frame. The spray button's view merges touch and click signals
 * into either a tap or a hold, with one flag that lasts from one touch down to the next.
 */
#include "graffiti/tools/tool_panel_view.h"

#include "engine/ui/graphic.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/mode/tool_signals.h"
#include "graffiti/palette/palette_signals.h"
#include "graffiti/palette/recent_colors.h"
#include "world/camera/camera_status.h"

namespace wf {
namespace {

// An empty list counts as all seen, so it gives false; three items of which one is unseen give
// true.
template <class Unlockable>
bool HasUnseen(const std::vector<Unlockable>& unlocked) {
    return !std::ranges::all_of(unlocked, &Unlockable::IsSeen);
}

}  // namespace

WF_COMPONENT(GraffitiToolUIView);
WF_COMPONENT(GraffitiToolSprayButtonUIView);

void GraffitiToolUIView::Describe(Fields& f) {
    f("animatedUIGroup", animatedUIGroup);
    f("sprayButton", sprayButton);
    f("brushesButton", brushesButton);
    f("stencilsButton", stencilsButton);
    f("tagsButton", tagsButton);
    f("closeButton", closeButton);
    f("undoButton", undoButton);
    f("zoomInButton", zoomInButton);
    f("zoomOutButton", zoomOutButton);
    f("newStencilIndicator", newStencilIndicator);
    f("newColorIndicator", newColorIndicator);
    f("mainButtonContainer", mainButtonContainer);
    f("loadingContainer", loadingContainer);
    f("recentColors", recentColors);
}

void GraffitiToolUIView::Initialize() {
    // Commands reach the panel through this reference, so until it is set they have no panel to
    // act on.
    graffitiToolUIRef->Set(this);
    Listen(undoButton->ClickSignal, this, [this] { undoButtonTappedEvent->Dispatch(); });
    Listen(stencilsButton->ClickSignal, this, [this] { stencilsButtonTappedEvent->Dispatch(); });
    Listen(closeButton->ClickSignal, this, [this] { closeGraffitiButtonTappedEvent->Dispatch(); });
    Listen(brushesButton->ClickSignal, this, [this] { brushesButtonTappedEvent->Dispatch(); });
    Listen(tagsButton->ClickSignal, this, [this] { tagsButtonTappedEvent->Dispatch(); });
    // The flag is the direction: true zooms in, false zooms out.
    Listen(zoomInButton->ClickSignal, this, [this] { zoomButtonTappedEvent->Dispatch(true); });
    Listen(zoomOutButton->ClickSignal, this, [this] { zoomButtonTappedEvent->Dispatch(false); });
    Listen(recentColors->OnClickColor, this, [this](Color color) { recentColorTappedEvent->Dispatch(color); });
    Listen(recentColors->OnClickClearRecents, this, [this] { clearRecentColorsTappedEvent->Dispatch(); });
}

void GraffitiToolUIView::Show() {
    animatedUIGroup->AnimateIn();
    loadingContainer->AnimateOut();
}

void GraffitiToolUIView::SetMainButtonsVisible(bool visible) {
    // The marks are worked out again from the game state on each call, so items seen in the
    // meantime lose theirs.
    ShowNewIndicators(visible);
    visible ? mainButtonContainer->AnimateIn() : mainButtonContainer->AnimateOut();
}

void GraffitiToolUIView::SetUndoInteractable(bool interactable) {
    undoButton->SetInteractable(interactable);
}

void GraffitiToolUIView::AnimateOutAndDestroy() {
    // The marks are switched off directly, while the rest of the panel still has its way out to
    // animate.
    ShowNewIndicators(false);
    ViewHelper::RemoveViewComponent(*this);
    animatedUIGroup->AnimateOut(true);
}

void GraffitiToolUIView::UpdateRecentColors(const std::vector<Color>& colors) {
    recentColors->UpdateColors(colors);
}

void GraffitiToolUIView::ToggleGraffitiToolsUI(bool enabled) {
    // Closing, undo and zoom are left out, so they keep working while the tools are off.
    for (AnimatedButton* button : {sprayButton, brushesButton, stencilsButton, tagsButton})
        button->SetInteractable(enabled);
}

void GraffitiToolUIView::EnableStickerButton() {
    stencilsButton->Enable();
}

void GraffitiToolUIView::EnablePaintingButton() {
    // Spraying and choosing a brush are handed out together, as one tool.
    sprayButton->Enable();
    brushesButton->Enable();
}

void GraffitiToolUIView::EnableTagButton() {
    tagsButton->Enable();
}

void GraffitiToolUIView::Update() {
    // Between two steps the zoom is still moving, and both buttons wait for it.
    const float zoom = cameraStatus->ZoomFactor;
    // The comparisons are exact, so they rely on the zoom coming to rest on precisely these
    // values. At 0 only zooming in is open, at 1 only zooming out, and at kHalfZoom both.
    zoomInButton->SetInteractable(zoom == 0 || zoom == CameraStatus::kHalfZoom);
    zoomOutButton->SetInteractable(zoom == 1 || zoom == CameraStatus::kHalfZoom);
}

void GraffitiToolUIView::ShowNewIndicators(bool show) {
    const GameStateModel& gameState = *gameStateModelRef->Get();
    // Stencils and stickers share one mark, so an unseen item in either list lights it.
    const bool hasNewShape = HasUnseen(gameState.UnlockedStencils) || HasUnseen(gameState.UnlockedStickers);
    newStencilIndicator->SetActive(show && hasNewShape);
    newColorIndicator->SetActive(show && HasUnseen(gameState.UnlockedColorPacks));
}

void GraffitiToolSprayButtonUIView::Describe(Fields& f) {
    f("brushImage", brushImage);
    f("sprayButton", sprayButton);
    f("sprayButtonSlideUp", sprayButtonSlideUp);
    f("swipeUpTolerance", swipeUpTolerance);
}

void GraffitiToolSprayButtonUIView::Initialize() {
    graffitiToolSprayButtonUIRef->Set(this);
    // The flag is cleared at touch down and not at release, because OnClick still has to read it.
    Listen(sprayButtonSlideUp->OnTouchDown, this, [this] { swipedUpOnSprayButton = false; });
    Listen(sprayButtonSlideUp->OnTouch, this, &GraffitiToolSprayButtonUIView::OnTouch);
    Listen(sprayButtonSlideUp->OnLongTouchDown, this, &GraffitiToolSprayButtonUIView::OnHold);
    Listen(sprayButton->ClickSignal, this, &GraffitiToolSprayButtonUIView::OnClick);
}

void GraffitiToolSprayButtonUIView::UpdatePickedColor(Color color) {
    brushImage->SetColor(color);
}

void GraffitiToolSprayButtonUIView::OnTouch(AnimatedTouchButton::HandleData touch) {
    // The distance counts both up and down, and sideways movement is ignored. With a tolerance of
    // 50, a touch from y 200 fires at 251 or 149, but not at 250.
    if (std::abs(touch.CurrentPosition.y - touch.StartPosition.y) > swipeUpTolerance) OnHold();
}

void GraffitiToolSprayButtonUIView::OnHold() {
    // The exchange sets the flag and tells whether it was set already, so a touch that keeps
    // moving, or is held after a swipe, dispatches once. Enabled is tested first, so a disabled
    // button leaves the flag alone.
    if (sprayButton->Enabled() && !std::exchange(swipedUpOnSprayButton, true)) sprayButtonHoldEvent->Dispatch();
}

void GraffitiToolSprayButtonUIView::OnClick() {
    // The click that follows a hold or swipe is swallowed, so one touch doesn't give both events.
    if (!swipedUpOnSprayButton) sprayButtonTappedEvent->Dispatch();
}

}  // namespace wf
