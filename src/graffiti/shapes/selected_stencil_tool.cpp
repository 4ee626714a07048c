/*
 * Draws a frame round the selected shape and keeps its buttons beside it. Each `LateUpdate`
 * projects the shape's corners through the camera onto the canvas, fits the outline to them, and
 * then moves the buttons to an anchor that hangs on the outline. Commands switch the frame, help
 * and buttons on and off, and button taps leave as events. The camera and canvas references must
 * be live whenever a shape is selected.
 */
#include "graffiti/shapes/selected_stencil_tool.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/helpers/mesh_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/canvas_ui.h"
#include "graffiti/shapes/shape_signals.h"
#include "graffiti/shapes/stencil.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

/// How near the middle of the buttons may come to the canvas's edges.
const Vec2 kButtonMargin{100, 250};
constexpr float kHelpSeconds = 8;
constexpr float kHelpFadeSeconds = 0.25f;

}  // namespace

WF_COMPONENT(SelectedStencilToolUIView);

void SelectedStencilToolUIView::Describe(Fields& f) {
    f("outline", outline);
    f("buttonContainer", buttonContainer);
    f("buttonAnchor", buttonAnchor);
    f("deleteButton", deleteButton);
    f("placeButton", placeButton);
    f("help", help);
    f("padding", padding);
}

void SelectedStencilToolUIView::Initialize() {
    selectedStencilToolUIRef->Set(this);
    Listen(deleteButton->ClickSignal, this, [this] { deleteSelectedStencilTappedEvent->Dispatch(); });
    Listen(placeButton->InstantClickSignal, this, [this] { placeStickerButtonTappedEvent->Dispatch(); });
    // The frame is drawn under the tray, but the buttons have to stay within reach.
    buttonContainer->Object().SetParent(Object().Parent());
}

void SelectedStencilToolUIView::Dispose() {
    // `Initialize` moved the container out from under this view, so it has to be destroyed
    // separately. The test covers a container that is already gone.
    if (buttonContainer) buttonContainer->Object().Destroy();
}

void SelectedStencilToolUIView::SetVisible(bool visible) {
    // As the first sibling, the frame is drawn beneath the others under the same parent.
    Object().SetSiblingIndex(0);
    outline->Object().SetActive(visible);
    ShowHelp(visible);
    SetButtonsVisible(visible);
}

void SelectedStencilToolUIView::ShowHelp(bool show) {
    // A fade still waiting from an earlier showing would otherwise dim the new one too early.
    // Alpha is reset because a finished fade leaves it at 0.
    Tween::KillAll(help);
    help->SetAlpha(1);
    help->Object().SetActive(show);
    if (show) Tween::Alpha(help, 0.f, kHelpFadeSeconds).SetDelay(kHelpSeconds);
}

void SelectedStencilToolUIView::SetSticker(bool isSticker) {
    placeButton->Object().SetActive(isSticker);
}

void SelectedStencilToolUIView::SetButtonsVisible(bool visible) {
    buttonContainer->Object().SetActive(visible);
}

// Every placeable has a delete button, and only a sticker a place button as well.
bool SelectedStencilToolUIView::AreButtonsShown() const {
    // Asking for the hierarchy also takes in a hidden parent, not just the button's own flag.
    return deleteButton->Object().IsActiveInHierarchy();
}

void SelectedStencilToolUIView::LateUpdate() {
    const auto selected = selectedTransformableRef->Live();
    if (!selected) return;
    // The frame goes first, since the button anchor is a child of the outline and moves with it.
    Frame(*selected);
    PlaceButtons();
}

void SelectedStencilToolUIView::Frame(const ITransformable& selected) {
    const ICamera& camera = *cameraRef->Live();
    const ICanvasUI& canvas = *canvasRef->Live();
    const auto onCanvas = [&](Vec3 point) { return canvas.ScreenToCanvas(camera.WorldToScreenPoint(point)); };

    const auto corners = MeshHelper::GetOuterPositions(selected.GetTransform(), selected.GetOuterPositions());
    // The two edges are measured on the canvas, after projection, so the frame follows the
    // camera's zoom as well as the shape's scale. A bottom edge of (30, 40) gives a width of 50
    // before padding and a turn of about 53 degrees.
    const Vec2 across = onCanvas(corners.BottomRight) - onCanvas(corners.BottomLeft);
    const Vec2 upwards = onCanvas(corners.TopRight) - onCanvas(corners.BottomRight);
    outline->Object().SetLocalEulerAngles({0, 0, std::atan2(across.y, across.x) * kRadToDeg});
    outline->SetAnchoredPosition(onCanvas(selected.GetTransform().Position()));
    outline->SetSizeDelta(Vec2(glm::length(across), glm::length(upwards)) + padding);
}

void SelectedStencilToolUIView::PlaceButtons() {
    const ICanvasUI& canvas = *canvasRef->Live();
    // Positions count from the canvas's centre, hence the half size. A canvas of 1080 by 1920
    // gives a reach of (440, 710), so an anchor at (600, -800) is pulled to (440, -710). The
    // canvas must be at least 200 by 500, or the lower bound would exceed the upper.
    const Vec2 reach = canvas.GetRectTransform().Size() / 2.f - kButtonMargin;
    const Vec2 anchor = canvas.ScreenToCanvas(Vec2(buttonAnchor->Position()));
    buttonContainer->SetAnchoredPosition(glm::clamp(anchor, -reach, reach));
}

}  // namespace wf
