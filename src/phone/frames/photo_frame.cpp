/*
 * Fills a frame's picture surface and turns taps on it into an event. Awake finds the surface by
 * id and keeps its renderer, on which all later work depends: without one, filling does nothing
 * and taps are dropped. Initialize then joins the shared list through which commands reach the
 * frames. DisplayPhoto and SetPhoto both end in Show, but only DisplayPhoto changes the stored
 * caption and author.
 */
#include "phone/frames/photo_frame.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/helpers/object_id.h"

namespace wf {
namespace {

/// How far off the viewing point may lie, so that each visit sees the frame a little differently.
constexpr float kViewpointJitter = 0.5f;

// Drawing the height z evenly, rather than a polar angle, spreads the points evenly instead of
// crowding them at the poles. The ring radius keeps the length at 1: z = 0.6 gives ring 0.8, and
// 0.36 + 0.64 = 1.
Vec3 RandomOnUnitSphere() {
    const float z = Random::Range(-1.f, 1.f);
    const float angle = Random::Range(0.f, 2 * glm::pi<float>());
    const float ring = std::sqrt(1 - z * z);
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace

WF_COMPONENT(FavoritePhotoFrameView);

void FavoritePhotoFrameView::Describe(Fields& f) {
    f("photoIndex", photoIndex);
    f("photoFrameObjectId", photoFrameObjectId);
    f("cameraDistance", cameraDistance);
    f("cameraHeight", cameraHeight);
    f("tapDistance", tapDistance);
}

void FavoritePhotoFrameView::Awake() {
    // A frame without its surface is left out of filling and tapping, and the hall goes on without it.
    const Ptr<SceneObject> surface = ObjectId::TryFind(photoFrameObjectId);
    if (!surface)
        return Log::Warning("The photo frame {} has no picture surface '{}'.", photoIndex, photoFrameObjectId);
    photoRenderer = surface->GetComponent<Renderer>();
    if (!photoRenderer) Log::Warning("The picture surface '{}' of a photo frame draws nothing.", photoFrameObjectId);
}

void FavoritePhotoFrameView::Initialize() {
    Join(favoritePhotoFrameRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &FavoritePhotoFrameView::OnSimpleTap);
}

void FavoritePhotoFrameView::DisplayPhoto(std::optional<FeaturePhotoModel> photo) {
    if (!photoRenderer) return;
    // No photo hides the surface but leaves the stored model alone, so the getters go on answering
    // for the previous photo.
    if (!photo) return Show(false, nullptr);
    photoPostModel = std::move(photo);
    Show(true, photoPostModel->PhotoTexture);
}

void FavoritePhotoFrameView::SetPhoto(std::shared_ptr<Texture> texture) {
    if (photoRenderer) Show(texture != nullptr, texture);
}

// Callers check photoRenderer first, since it is dereferenced here unguarded. Hiding leaves the
// material's texture in place.
void FavoritePhotoFrameView::Show(bool visible, std::shared_ptr<Texture> texture) {
    photoRenderer->Object().SetActive(visible);
    if (visible) photoRenderer->OwnMaterial()->SetTexture(Material::kMainTexture, std::move(texture));
}

std::shared_ptr<Texture> FavoritePhotoFrameView::ShownTexture() const {
    if (!photoRenderer || !photoRenderer->Object().IsActiveInHierarchy()) return nullptr;
    return photoRenderer->SharedMaterial()->GetTexture(Material::kMainTexture);
}

std::string FavoritePhotoFrameView::GetNickname() const {
    return photoPostModel ? photoPostModel->Nickname : std::string();
}

std::string FavoritePhotoFrameView::GetText() const {
    return photoPostModel ? photoPostModel->Text : std::string();
}

Ptr<SceneObject> FavoritePhotoFrameView::LookAtTransform() const {
    return photoRenderer ? &photoRenderer->Object() : nullptr;
}

Vec3 FavoritePhotoFrameView::CameraLocation() const {
    const Ptr<SceneObject> surface = LookAtTransform();
    if (!surface) return Object().Position();
    // The surface faces along its -Z, so subtracting Forward steps out in front of it. With the
    // default distance 5 and height 0, the jitter leaves the point between 4.5 and 5.5 from the
    // surface.
    return surface->Position() - surface->Forward() * cameraDistance + Object().Up() * cameraHeight +
           RandomOnUnitSphere() * kViewpointJitter;
}

void FavoritePhotoFrameView::OnSimpleTap(Gesture gesture) {
    const Ptr<SceneObject> surface = LookAtTransform();
    if (!surface || !gesture.PickedObject || !gesture.PickedObject->IsWithin(*surface)) return;
    const Ptr<Camera> camera = Camera::Main();
    // The distance runs to the frame's own object, not to its surface, and a tap from exactly
    // tapDistance is refused.
    if (!camera || glm::distance(camera->Object().Position(), Object().Position()) >= tapDistance) return;
    photoFrameTappedEvent->Dispatch(this);
}

}  // namespace wf
