/*
 * Shows the photo camera's live picture and turns buttons and gestures into calls on that camera.
 * Awake creates the camera from its template and puts its texture on screen; Initialize publishes
 * the screen to the commands, connects the buttons and places the camera at the world camera's
 * view. From then on Update carries the zoom to the zoom bar every frame, while the shutter only
 * sends a signal and the picture is fetched later through TakePhoto. The camera lives outside the
 * screen's own objects, so the screen has to destroy it.
 */
#include "phone/camera/take_photo_ui_view.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/localization_model.h"
#include "phone/camera/photo_camera.h"
#include "phone/camera/take_photo_signals.h"
#include "world/camera/camera_view.h"

namespace wf {

WF_COMPONENT(TakePhotoZoomUI);
WF_COMPONENT(TakePhotoUIView);

void TakePhotoZoomUI::Describe(Fields& f) {
    f("canvasGroup", canvasGroup);
    f("zoomButton", zoomButton);
}

void TakePhotoZoomUI::Awake() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

// Called every frame, but only a changed factor can bring the bar up. The knob moves along the bar
// by its share of the width: on a bar 200 wide, a factor of 0.5 puts it at 100.
void TakePhotoZoomUI::UpdateZoom(float normalizedZoomFactor) {
    if (zoomButton) {
        const Ptr<SceneObject> parent = zoomButton->Object().Parent();
        const Ptr<RectTransform> bar = parent ? RectTransform::Of(*parent) : nullptr;
        if (bar) zoomButton->SetAnchoredPosition({bar->Size().x * normalizedZoomFactor, 0});
    }
    if (normalizedZoomFactor == cachedNormalizedZoomFactor) return;
    // Fully zoomed in is also where the bar starts, so the first frame does not show it.
    if (cachedNormalizedZoomFactor != 0) FadeIn();
    cachedNormalizedZoomFactor = normalizedZoomFactor;
}

void TakePhotoZoomUI::FadeIn() {
    if (!canvasGroup) return;
    // Also removes a fade-out still waiting for its delay, which would hide the bar in the middle
    // of a pinch. Each change of zoom thus starts the countdown afresh.
    Tween::KillAll(canvasGroup.Get());
    Tween::Alpha(canvasGroup, 1.f, FADE_IN_SECONDS).OnComplete({this, &TakePhotoZoomUI::FadeOut});
}

void TakePhotoZoomUI::FadeOut() {
    if (canvasGroup) Tween::Alpha(canvasGroup, 0.f, FADE_OUT_SECONDS).SetDelay(SHOWN_SECONDS);
}

void TakePhotoUIView::Describe(Fields& f) {
    f("zoomUI", zoomUI);
    f("takePhotoButton", takePhotoButton);
    f("toggleFilterButton", toggleFilterButton);
    f("turnLeftButton", turnLeftButton);
    f("turnRightButton", turnRightButton);
    f("cameraFeedImage", cameraFeedImage);
    f("photoHuntIndicator", photoHuntIndicator);
    f("filterText", filterText);
    // The field named "photoCamera" fills the template; the member of that name is the instance
    // made in Awake.
    f("photoCamera", photoCameraTemplate);
}

void TakePhotoUIView::Awake() {
    View::Awake();
    if (!photoCameraTemplate) return Log::Error("{} has no photo camera to show.", Object().HierarchyPath());
    // In the world, beside the screen rather than under it, so that no rectangle of the interface moves it.
    const Ptr<SceneObject> instance = photoCameraTemplate->Instantiate();
    photoCamera = instance ? instance->GetComponent<PhotoCamera>().Get() : nullptr;
    if (!photoCamera) return Log::Error("{} made no photo camera.", Object().HierarchyPath());
    // PhotoCamera creates this texture in its own Awake, so the instance has to exist before the
    // picture can be connected.
    if (cameraFeedImage) cameraFeedImage->SetTexture(photoCamera->GetRenderTexture());
}

void TakePhotoUIView::Initialize() {
    takePhotoUIRef->Set(this);
    // The shutter waits for its press to play out, while the filter and turn buttons act at once.
    if (takePhotoButton) Listen(takePhotoButton->ClickSignal, this, &TakePhotoUIView::OnTakePhotoClicked);
    if (toggleFilterButton) Listen(toggleFilterButton->InstantClickSignal, this, &TakePhotoUIView::OnFilterClicked);
    if (turnLeftButton) Listen(turnLeftButton->InstantClickSignal, this, &TakePhotoUIView::OnTurnLeftClicked);
    if (turnRightButton) Listen(turnRightButton->InstantClickSignal, this, &TakePhotoUIView::OnTurnRightClicked);
    if (photoCamera) {
        // With no live world camera the photo camera stays where its template put it.
        if (const auto world = cameraRef->Live()) {
            photoCamera->Initialize(world->GetGameObject().Position(), world->Direction());
        }
    }
    showPhotoHuntIndicator = false;
    if (photoHuntIndicator) photoHuntIndicator->Object().SetActive(false);
    // Only the alpha is cleared; the name stays unseen until a filter is chosen.
    if (filterText) filterText->SetColor(filterText->GetColor().WithAlpha(0));
}

void TakePhotoUIView::Dispose() {
    filterFadeIn.Kill();
    filterFadeOut.Kill();
}

void TakePhotoUIView::Update() {
    if (zoomUI && photoCamera) zoomUI->UpdateZoom(photoCamera->NormalizedZoomFactor());
}

void TakePhotoUIView::OnDestroy() {
    // Destroying the camera object also ends the grading, since PhotoCamera disables the volume as
    // it goes.
    if (photoCamera) photoCamera->Object().Destroy();
    View::OnDestroy();
}

std::shared_ptr<Texture> TakePhotoUIView::TakePhoto() {
    return photoCamera ? photoCamera->TakePhoto() : nullptr;
}

void TakePhotoUIView::SetPhotoHuntIndicatorVisible(bool visible) {
    // The wish is stored apart from the object's active state, because
    // SetPhotoHuntIndicatorPosition may hide the indicator for a place behind the camera and must
    // be able to show it again.
    showPhotoHuntIndicator = visible;
    if (photoHuntIndicator && photoHuntIndicator->Object().IsActiveSelf() != visible) {
        photoHuntIndicator->Object().SetActive(visible);
    }
}

void TakePhotoUIView::SetPhotoHuntIndicatorPosition(Vec3 worldPosition) {
    if (!showPhotoHuntIndicator || !photoHuntIndicator || !photoCamera || !cameraFeedImage) return;
    const Camera& camera = photoCamera->GetCamera();
    const SceneObject& lens = camera.Object();
    // The vector runs from the place to the lens, so a place 5 units straight ahead gives -5. The
    // test is needed because a point behind the lens can also project into the picture.
    const bool inFront = glm::dot(lens.Forward(), lens.Position() - worldPosition) < 0;
    photoHuntIndicator->Object().SetActive(inFront);
    // The indicator hangs from the picture's bottom left corner, so a point of the picture lands on what it shows.
    const Ptr<RectTransform> image = RectTransform::Of(*cameraFeedImage);
    // On an image of 300 by 300, the viewport point (0.5, 0.25) lands at (150, 75).
    if (image) photoHuntIndicator->SetAnchoredPosition(photoCamera->WorldToViewport(worldPosition) * image->Size());
}

void TakePhotoUIView::LookAround(Vec2 inputDelta) {
    if (photoCamera) photoCamera->LookAround(inputDelta);
}

void TakePhotoUIView::Zoom(float deltaPinch) {
    if (photoCamera) photoCamera->Zoom(deltaPinch);
}

void TakePhotoUIView::Twist(float degrees) {
    if (!photoCamera) return;
    // Small turns add up until they make a whole step. Two turns of 10 degrees give 20, which
    // rolls the picture once by 15 and leaves 5 for the next; a single turn of 40 rolls it twice
    // and leaves 10.
    twistLeft += degrees;
    // The picture turns with the fingers: turning them anticlockwise tilts the camera to the right.
    while (std::abs(twistLeft) >= TURN_DEGREES) {
        const int step = twistLeft > 0 ? TURN_DEGREES : -TURN_DEGREES;
        photoCamera->Rotate(-step);
        twistLeft -= static_cast<float>(step);
    }
}

void TakePhotoUIView::PopoutAndDestroy() {
    Destroy();
}

Ptr<PhotoCamera> TakePhotoUIView::GetPhotoCamera() const {
    return photoCamera.Get();
}

void TakePhotoUIView::OnTakePhotoClicked() {
    // Takes no picture itself: the context answers the event with a command that calls TakePhoto.
    takePhotoButtonClickedEvent->Dispatch();
}

void TakePhotoUIView::OnFilterClicked() {
    if (!photoCamera) return;
    photoCamera->CycleToNextPostProcessProfile();
    ShowFilterName();
}

// Relies on its caller having checked photoCamera and already moved to the new filter, whose name
// it reads.
void TakePhotoUIView::ShowFilterName() {
    if (!filterText) return;
    filterText->SetText(localizationRef->Get()->GetText(photoCamera->FilterName()));
    // Both fades of the previous name must end first, or its late fade-out would blank the new
    // one.
    filterFadeIn.Kill();
    filterFadeOut.Kill();
    filterText->SetColor(Color::White.WithAlpha(0));
    filterFadeIn = Tween::Alpha(filterText, 1.f, FILTER_FADE_SECONDS);
    // The delay runs from now, not from the end of the fade-in: the name is full from 0.4 to 2
    // seconds and gone at 2.4.
    filterFadeOut = Tween::Alpha(filterText, 0.f, FILTER_FADE_SECONDS).SetDelay(FILTER_SHOWN_SECONDS);
}

void TakePhotoUIView::OnTurnLeftClicked() {
    if (photoCamera) photoCamera->Rotate(TURN_DEGREES);
}

void TakePhotoUIView::OnTurnRightClicked() {
    if (photoCamera) photoCamera->Rotate(-TURN_DEGREES);
}

}  // namespace wf
