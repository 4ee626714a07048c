#pragma once

#include <memory>
#include <optional>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace wf {

class Material;
class RenderTexture;
struct Viewpoint;

/// What lies behind everything. `Sky` falls back to the background colour when the lighting has no sky; `Depth` keeps
/// what earlier cameras drew.
WF_ENUM(CameraClear, Sky, Color, Depth);

/// Looks along its object's +Z, whatever the scale. While enabled it draws every frame, to the screen or to its target
/// texture. Screen points are pixels of that target, from the bottom left.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or null.
    static Ptr<Camera> Main();

    void Describe(Fields& f) override;

    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool value) { isOrthographic = value; }
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    void SetClipPlanes(float near, float far);
    /// Width over height, in place of the target's.
    void SetAspect(float value) { aspect = value; }

    /// With an empty mask the camera draws only its background, and sees nothing.
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    CameraClear ClearMode() const { return clearMode; }
    void SetClearMode(CameraClear value) { clearMode = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    /// Cameras draw from the lowest depth to the highest.
    int Depth() const { return depth; }

    /// Whether the active `PostProcessVolume` grades what this camera draws. Off at first.
    bool TakesPostProcessing() const { return takesPostProcessing; }
    void SetTakesPostProcessing(bool value) { takesPostProcessing = value; }

    /// Null is the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { target = std::move(value); }
    Vec2 PixelSize() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance along the view, in both directions of the conversion; it is negative behind the camera.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Frustum GetFrustum() const;

    /// Draws now, enabled or not, with the texture's shape unless an aspect was set.
    void Render(RenderTexture& texture) const;

    /// Draws straight onto the screen, which is not anti-aliased.
    void RenderToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderInto(RenderTexture* texture, Vec2 pixelSize) const;
    void DrawScene(RenderTexture* texture, Vec2 pixelSize) const;
    /// Where the picture is drawn before it is graded onto the target: one for smooth targets and one for others, kept
    /// from one frame to the next, since a photograph's target is smooth and the live view's may not be.
    RenderTexture& UngradedFor(const RenderTexture* texture, Vec2 pixelSize) const;
    /// Null when this camera shows none.
    const Material* Sky() const;
    Viewpoint ViewpointFor(Vec2 pixelSize) const;
    /// Half the width and height of the view at a distance.
    Vec2 HalfExtentAt(float distance, Vec2 pixelSize) const;

    bool isOrthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    std::optional<float> aspect;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clearMode = CameraClear::Sky;
    Color backgroundColor = Color::Black;
    int depth = 0;
    bool takesPostProcessing = false;
    std::shared_ptr<RenderTexture> target;
    mutable std::shared_ptr<RenderTexture> ungraded[2];
};

}  // namespace wf
