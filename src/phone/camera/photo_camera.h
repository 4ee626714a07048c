#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

class Camera;
class PostProcessVolumeView;
class RenderTexture;
class Texture;

/// The phone's camera, at the root of its template: the object is placed where the world camera stands and rolls,
/// while `photoCamera`, on a child, turns to look around. It draws every frame into a square picture that the
/// take-photo screen shows, graded by the world's post-processing volume, whose filters exist only while it lives.
class PhotoCamera : public Component {
public:
    static constexpr int PHOTO_RESOLUTION_X = 512;
    static constexpr int PHOTO_RESOLUTION_Y = 512;
    static constexpr float LOOK_AROUND_MAX_DEGREES = 30;
    static constexpr float MAX_FOV = 82;
    static constexpr float MIN_FOV = 25;
    static constexpr float ROLL_SECONDS = 0.15f;

    void Describe(Fields& f) override;

    /// Puts the camera at `position`, facing `direction`: the player's own view, with no look-around, roll or zoom.
    void Initialize(Vec3 position, Vec3 direction);
    /// One step of a drag, in screen pixels: a whole screen's width turns the view by the full range, against the
    /// finger.
    void LookAround(Vec2 inputDelta);
    /// Rolls about the line of sight over a short ease; rolls add up without limit. Positive tilts the camera to the
    /// left.
    void Rotate(int angle);
    /// A positive pinch (pixels apart) zooms in.
    void Zoom(float deltaPinch);
    /// The picture as framed now, with its filter: 512 by 512, opaque, held in memory.
    std::shared_ptr<Texture> TakePhoto();
    void CycleToNextPostProcessProfile();
    /// Where a world position falls in the picture, 0..1 from the bottom left.
    Vec2 WorldToViewport(Vec3 worldPos) const;

    /// 0 is fully zoomed in, 1 fully out.
    float NormalizedZoomFactor() const;
    Camera& GetCamera() const;
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return renderTexture; }
    /// A localisation key; empty without a volume.
    std::string FilterName() const;
    Vec2 LookAroundInput() const { return lookAroundInput; }
    float RollDegrees() const { return rollTarget; }

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowRoll(float degrees);

    Handle<Camera> photoCamera;
    std::shared_ptr<RenderTexture> renderTexture;
    Handle<PostProcessVolumeView> postProcessVolumeView;
    Quat startRotation{1, 0, 0, 0};
    Quat placedRotation{1, 0, 0, 0};
    Vec2 lookAroundInput{0};
    float rollTarget = 0;
    float rollShown = 0;
    Tween rolling;
};

}  // namespace wf
