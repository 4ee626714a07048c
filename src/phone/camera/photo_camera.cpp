/*
 * Drives the phone's own camera from placing it to taking the photo. Awake ties the camera to a
 * square texture, copies the main camera's background and turns on the post-processing volume;
 * OnDestroy undoes the texture and the volume. Initialize then sets the reference rotations that
 * later movement is measured from. Roll is applied to this object and look-around to the lens
 * object, each rebuilt from its own reference rotation, so neither disturbs the other. Without a
 * lens camera most calls do nothing or return a neutral value.
 */
#include "phone/camera/photo_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "phone/camera/post_process_volume_view.h"
#include "world/camera/camera_helper.h"

namespace wf {
namespace {

/// Eases out, so that the last stretch of a drag turns the least.
float EaseOutSine(float progress) {
    return std::sin(progress * kPi / 2);
}

// Zero counts as negative, which does no harm here: the eased amount it multiplies is zero as
// well.
float SignOf(float value) {
    return value > 0 ? 1.f : -1.f;
}

}  // namespace

WF_COMPONENT(PhotoCamera);

void PhotoCamera::Describe(Fields& f) {
    f("photoCamera", photoCamera);
}

void PhotoCamera::Awake() {
    postProcessVolumeView = PostProcessVolumeView::InScene().Get();
    // A missing volume is logged but does not stop the setup; photos are then taken without
    // filters.
    if (!postProcessVolumeView)
        Log::Error("{} finds no post-processing volume for its filters.", Object().HierarchyPath());
    if (!photoCamera) return Log::Error("{} has no camera to take photos with.", Object().HierarchyPath());
    photoCamera->SetAspect(1);
    // A software device pays for smoothing at every pixel of every frame; the photo itself is always smoothed.
    renderTexture = std::make_shared<RenderTexture>(
        PHOTO_RESOLUTION_X, PHOTO_RESOLUTION_Y,
        RenderTextureSettings{.HasDepth = true,
                              .IsAntiAliased = Graphics::IsAvailable() && !Graphics::IsSoftwareDevice()});
    photoCamera->SetTargetTexture(renderTexture);
    photoCamera->SetTakesPostProcessing(true);
    if (const Ptr<Camera> main = Camera::Main()) {
        photoCamera->SetClearMode(main->ClearMode());
        photoCamera->SetBackgroundColor(main->BackgroundColor());
    }
    if (postProcessVolumeView) postProcessVolumeView->Enable();
}

void PhotoCamera::OnDestroy() {
    // The camera lets go of the texture before this object drops its own reference to it.
    if (photoCamera) photoCamera->SetTargetTexture(nullptr);
    renderTexture.reset();
    if (postProcessVolumeView) postProcessVolumeView->Disable();
}

void PhotoCamera::Initialize(Vec3 position, Vec3 direction) {
    Object().SetPosition(position);
    Object().SetRotation(LookRotation(direction));
    // Read back as a local rotation after the world rotation is set, because ShowRoll composes in
    // local space.
    placedRotation = Object().LocalRotation();
    // A roll still running would otherwise go on writing its old angles over the new placement.
    rolling.Kill();
    rollTarget = rollShown = 0;
    lookAroundInput = Vec2(0);
    if (photoCamera) startRotation = photoCamera->Object().LocalRotation();
}

void PhotoCamera::LookAround(Vec2 inputDelta) {
    if (!photoCamera) return;
    const Vec2 screen = Screen::Size();
    // On a screen 1000 pixels wide, a drag of 250 to the right adds -0.5. The sum itself is
    // clamped, so pulling past the limit stores nothing and dragging back answers at once.
    lookAroundInput.x = std::clamp(lookAroundInput.x + inputDelta.x * -2.f / screen.x, -1.f, 1.f);
    lookAroundInput.y = std::clamp(lookAroundInput.y + inputDelta.y * 2.f / screen.y, -1.f, 1.f);

    SceneObject& lens = photoCamera->Object();
    // Half the input gives sin(45°), about 0.71, and so roughly 21 of the 30 degrees.
    const float yaw = EaseOutSine(std::abs(lookAroundInput.x)) * SignOf(lookAroundInput.x) * LOOK_AROUND_MAX_DEGREES;
    const float pitch = EaseOutSine(std::abs(lookAroundInput.y)) * SignOf(lookAroundInput.y) * LOOK_AROUND_MAX_DEGREES;
    // About its own axes: first the up axis, then the right axis as that turn left it.
    lens.SetLocalRotation(startRotation * AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight));
}

void PhotoCamera::Rotate(int angle) {
    rollTarget += static_cast<float>(angle);
    rolling.Kill();
    // From wherever a roll still under way has got to, so that quick presses add up.
    rolling =
        Tween::Float(this, rollShown, rollTarget, ROLL_SECONDS, {this, &PhotoCamera::ShowRoll}).SetEase(Ease::OutExpo);
}

void PhotoCamera::ShowRoll(float degrees) {
    // Kept for Rotate, which starts its next ease here.
    rollShown = degrees;
    Object().SetLocalRotation(placedRotation * AngleAxis(degrees, kForward));
}

void PhotoCamera::Zoom(float deltaPinch) {
    if (!photoCamera) return;
    // Fingers moving 100 pixels apart take 5 degrees off the field of view, and a narrower field
    // is a closer picture.
    photoCamera->SetFieldOfView(std::clamp(photoCamera->FieldOfView() + deltaPinch / -20.f, MIN_FOV, MAX_FOV));
}

std::shared_ptr<Texture> PhotoCamera::TakePhoto() {
    if (!photoCamera) return nullptr;
    return CameraHelper::TakePicture(*photoCamera, PHOTO_RESOLUTION_X, PHOTO_RESOLUTION_Y);
}

void PhotoCamera::CycleToNextPostProcessProfile() {
    if (postProcessVolumeView) postProcessVolumeView->CycleToNextPostProcessProfile();
}

Vec2 PhotoCamera::WorldToViewport(Vec3 worldPos) const {
    if (!photoCamera) return Vec2(0);
    return Vec2(photoCamera->WorldToScreenPoint(worldPos)) / photoCamera->PixelSize();
}

float PhotoCamera::NormalizedZoomFactor() const {
    if (!photoCamera) return 1;
    // A field of view of 53.5 gives 28.5 / 57, which is 0.5.
    return (photoCamera->FieldOfView() - MIN_FOV) / (MAX_FOV - MIN_FOV);
}

Camera& PhotoCamera::GetCamera() const {
    return *photoCamera;
}

std::string PhotoCamera::FilterName() const {
    return postProcessVolumeView ? postProcessVolumeView->FilterName() : std::string();
}

}  // namespace wf
