/*
 * Handles a billboard shelter in the world and the full-screen view of its picture. The shelter
 * finds its poster by id when it wakes, joins the shared collection of shelters and listens for
 * taps. Once it has been given a picture, a tap on the poster from near enough and from in front
 * dispatches the shelter itself as the signal's argument. The focus view registers itself in a
 * shared reference, shows the texture it is handed, and reports its close button through a signal
 * instead of closing itself.
 */
#include "world/focus/abri.h"

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/helpers/object_id.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"

namespace wf {
namespace {

constexpr std::string_view kContentMaterial = "Content";
/// Only from in front of the poster,
constexpr float kFacingThreshold = 0.25f;
/// and from nearby.
constexpr float kTapDistance = 50;

}  // namespace

WF_COMPONENT(AbriView);
WF_COMPONENT(AbriFocusUIView);

void AbriView::Describe(Fields& f) {
    f("abriObjectId", abriObjectId);
    f("cameraDistance", cameraDistance);
    f("cameraHeight", cameraHeight);
}

// Without a poster the handles stay empty, and the other methods have to cope: pictures are
// ignored, taps do nothing, and the camera location falls back to this object's own position.
void AbriView::Awake() {
    abriTransform = ObjectId::Find(abriObjectId);
    if (!abriTransform) return;
    abriLookAt = abriTransform->Find("LookAt");
    for (Renderer* renderer : abriTransform->GetComponents<Renderer>()) {
        const std::shared_ptr<Material> shared = renderer->SharedMaterial();
        // The name is matched as a substring, so a longer name that contains the word also fits.
        // If several renderers fit, the last one wins.
        if (shared && shared->Name().find(kContentMaterial) != std::string::npos)
            abriRenderer = renderer->OwnMaterial();
    }
}

void AbriView::Initialize() {
    Join(abriRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &AbriView::OnSimpleTap);
}

// Returning early leaves displayingImage false, so a shelter without a picture material never
// answers a tap.
void AbriView::DisplayImage(std::shared_ptr<Texture> image) {
    if (!abriRenderer) return;
    abriRenderer->SetTexture(kPictureProperty, std::move(image));
    abriRenderer->SetFloat(kBrightnessProperty, 1);
    displayingImage = true;
}

std::shared_ptr<Texture> AbriView::GetImage() const {
    return abriRenderer ? abriRenderer->GetTexture(kPictureProperty) : nullptr;
}

Ptr<SceneObject> AbriView::LookAtTransform() const {
    // A poster without a "LookAt" child is looked at directly; the result is null only if there is
    // no poster either.
    return abriLookAt ? abriLookAt.Get() : abriTransform.Get();
}

Vec3 AbriView::CameraLocation() const {
    if (!abriTransform) return Object().Position();
    // The face is opposite to Forward: for a forward of (0, 0, 1) it is (0, 0, -1), and the
    // defaults put the camera 3.6 out along -Z and 1 along kUp from the poster.
    const Vec3 face = -glm::normalize(abriTransform->Forward());
    return abriTransform->Position() + face * cameraDistance + kUp * cameraHeight;
}

void AbriView::OnSimpleTap(Gesture gesture) {
    if (!abriTransform || !displayingImage || gesture.PickedObject.Get() != abriTransform.Get()) return;
    const Ptr<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 toCamera = camera->Object().Position() - abriTransform->Position();
    const float distance = glm::length(toCamera);
    // Zero must be turned away here, because the direction below is divided by the distance.
    if (distance <= 0 || distance >= kTapDistance) return;
    const Vec3 face = -glm::normalize(abriTransform->Forward());
    // The dot product is the cosine of the angle off the face's normal. Above 0.25 means within
    // about 75 degrees; from the side it is 0 and from behind it is negative.
    if (glm::dot(face, toCamera / distance) <= kFacingThreshold) return;
    abriTappedEvent->Dispatch(this);
}

void AbriFocusUIView::Describe(Fields& f) {
    f("animatedPanel", animatedPanel);
    f("closeButton", closeButton);
    f("zoomButton", zoomButton);
    f("abriImage", abriImage);
    f("abriImageCanvasGroup", abriImageCanvasGroup);
    f("zoomInIcon", zoomInIcon);
    f("zoomOutcon", zoomOutcon);
}

void AbriFocusUIView::Initialize() {
    // The first call sets the picture to transparent at once, so that the second has something to
    // fade in from. The view therefore opens zoomed.
    SetZoom(false, true);
    SetZoom(true, false);
    abriFocusUIRef->Set(this);
    Listen(closeButton->ClickSignal, this, [this] { exitAbriFocusEvent->Dispatch(); });
    Listen(zoomButton->InstantClickSignal, this, &AbriFocusUIView::ToggleZoom);
}

void AbriFocusUIView::Dispose() {
    // If another view has registered itself since, its entry must survive the disposal of this
    // one.
    if (abriFocusUIRef->Get() == this) abriFocusUIRef->Set(nullptr);
}

void AbriFocusUIView::SetZoom(bool zoomed, bool instant) {
    zoomImageVisible = zoomed;
    if (abriImageCanvasGroup) {
        // A fade still running from an earlier toggle would go on pulling the alpha towards its
        // old target.
        Tween::KillAll(abriImageCanvasGroup.Get());
        const float alpha = zoomed ? 1.f : 0.f;
        if (instant) {
            abriImageCanvasGroup->SetAlpha(alpha);
        } else {
            Tween::Alpha(abriImageCanvasGroup.Get(), alpha, kFadeSeconds);
        }
        // The street shows through a hidden picture, and the buttons stay in reach.
        abriImageCanvasGroup->SetBlocksRaycasts(zoomed);
    }
    if (zoomInIcon) zoomInIcon->SetActive(!zoomed);
    if (zoomOutcon) zoomOutcon->SetActive(zoomed);
}

void AbriFocusUIView::DisplayImage(std::shared_ptr<Texture> image) {
    abriImage->SetTexture(std::move(image));
}

void AbriFocusUIView::PopoutAndDestroy() {
    animatedPanel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
