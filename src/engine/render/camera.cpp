#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <optional>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
/// Stands in for a zero that would be divided by.
constexpr float kTiny = 1e-6f;

/// The grid of the picture, from -1 to 1, over which the sky is drawn. Its colour is worked out at the corners, and
/// within a cell of this size the straight blend between them differs from the true gradient by less than a shade.
constexpr int kSkyBands = 48;
constexpr int kSkyColumns = 4;
/// Room for the curve of the sky's heights between the points at which a band is tried.
constexpr float kSkyMargin = 0.02f;

/// The sine of the view's angle above the horizon at a point of the picture.
float ElevationAt(const Mat4& toWorld, Vec2 point) {
    const Vec4 near = toWorld * Vec4(point, -1, 1);
    const Vec4 further = toWorld * Vec4(point, 0.9f, 1);
    return Normalized(Vec3(further) / further.w - Vec3(near) / near.w).y;
}

/// Below the lowest of its heights the sky is its horizon's colour alone, to which the picture has been cleared, so
/// only the bands that reach above it are drawn: filling the rest would cost a software device as much as a layer.
void DrawSky(RenderPass& pass, const Material& sky) {
    const Vec4 heights = sky.GetVector("_Heights");
    const Mat4 toWorld = glm::inverse(pass.View().ViewProjection);
    const auto reachesAbove = [&](float low, float high) {
        if (heights.z <= 0) return true;
        for (const float y : {low, high}) {
            for (const float x : {-1.f, 0.f, 1.f}) {
                if (ElevationAt(toWorld, {x, y}) > heights.x - kSkyMargin) return true;
            }
        }
        return false;
    };

    Batch batch(pass);
    batch.SetStyle({.CustomMaterial = &sky});
    constexpr float kBand = 2.f / kSkyBands;
    constexpr float kColumn = 2.f / kSkyColumns;
    for (int band = 0; band < kSkyBands; ++band) {
        const float low = -1 + band * kBand;
        if (!reachesAbove(low, low + kBand)) continue;
        for (int column = 0; column < kSkyColumns; ++column) {
            batch.AddRect({-1 + column * kColumn, low, kColumn, kBand}, Color::White);
        }
    }
}

}  // namespace

WF_COMPONENT(Camera);

Ptr<Camera> Camera::Main() {
    for (Camera* camera : Global<RenderWorld>().Cameras()) {
        if (camera->Object().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& f) {
    f("orthographic", isOrthographic);
    f("fieldOfView", fieldOfView);
    f("orthographicSize", orthographicSize);
    f("near", nearPlane);
    f("far", farPlane);
    f("aspect", aspect);
    f("cullingMask", cullingMask);
    f("clear", clearMode);
    f("background", backgroundColor);
    f("depth", depth);
    f("postProcessing", takesPostProcessing);
}

void Camera::SetClipPlanes(float near, float far) {
    nearPlane = near;
    farPlane = far;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint(Vec3(point, nearPlane));
    return {origin, Normalized(ScreenToWorldPoint(Vec3(point, farPlane)) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 fromCenter = (Vec2(point) / PixelSize() * 2.f - 1.f) * HalfExtentAt(point.z, PixelSize());
    return Object().Position() + Object().Rotation() * Vec3(fromCenter, point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (point - Object().Position());
    const Vec2 fromCenter = Vec2(local) / HalfExtentAt(local.z != 0 ? local.z : kTiny, PixelSize());
    return {(fromCenter + 1.f) * 0.5f * PixelSize(), local.z};
}

Frustum Camera::GetFrustum() const {
    return Frustum(ViewpointFor(PixelSize()).ViewProjection);
}

void Camera::Render(RenderTexture& texture) const {
    RenderInto(&texture, texture.Size());
}

void Camera::RenderToScreen() const {
    RenderInto(nullptr, Screen::Size());
}

void Camera::RenderInto(RenderTexture* texture, Vec2 pixelSize) const {
    if (!Graphics::IsAvailable()) return;
    const Ptr<PostProcessVolume> volume = takesPostProcessing ? PostProcessVolume::Active() : nullptr;
    if (!volume) {
        for (std::shared_ptr<RenderTexture>& each : ungraded) each.reset();
        return DrawScene(texture, pixelSize);
    }
    RenderTexture& seen = UngradedFor(texture, pixelSize);
    DrawScene(&seen, pixelSize);

    // One pass over every pixel, which replaces it: the grading reads the picture and writes the target whole.
    std::optional<Batch> grading;
    if (texture) {
        grading.emplace(*texture);
    } else {
        grading.emplace();
    }
    grading->SetStyle({.MainTexture = &seen, .CustomMaterial = volume->Profile().get()});
    grading->AddRect({0, 0, pixelSize.x, pixelSize.y}, Color::White);
}

void Camera::DrawScene(RenderTexture* texture, Vec2 pixelSize) const {
    const Viewpoint viewpoint = ViewpointFor(pixelSize);
    DrawQueue queue(viewpoint);
    Global<RenderWorld>().EnqueueVisible(queue, cullingMask);

    RenderPass pass(texture, viewpoint, Global<Lighting>());
    if (Sky()) {
        pass.Clear(Sky()->GetColor("_Horizon").WithAlpha(1));
    } else if (clearMode == CameraClear::Depth) {
        pass.ClearDepth();
    } else {
        pass.Clear(backgroundColor);
    }
    queue.DrawSolid(pass);
    if (Sky()) DrawSky(pass, *Sky());
    queue.DrawBlended(pass);
}

RenderTexture& Camera::UngradedFor(const RenderTexture* texture, Vec2 pixelSize) const {
    const bool smooth = texture && texture->Settings().IsAntiAliased;
    std::shared_ptr<RenderTexture>& kept = ungraded[smooth ? 1 : 0];
    if (!kept || kept->Size() != pixelSize) {
        kept = std::make_shared<RenderTexture>(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y),
                                               RenderTextureSettings{.HasDepth = true, .IsAntiAliased = smooth});
    }
    return *kept;
}

void Camera::OnEnable() {
    Global<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    Global<RenderWorld>().Remove(*this);
}

const Material* Camera::Sky() const {
    return clearMode == CameraClear::Sky ? Global<Lighting>().Sky.get() : nullptr;
}

Viewpoint Camera::ViewpointFor(Vec2 pixelSize) const {
    const Vec2 half = HalfExtentAt(nearPlane, pixelSize);
    const Mat4 projection = isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    const Mat4 view = glm::inverse(ComposeMatrix(position, rotation, Vec3(1)));
    Viewpoint viewpoint{projection * view, position, rotation * kRight, rotation * kUp, rotation * kForward};
    if (!isOrthographic) {
        viewpoint.HalfView = half / nearPlane;
        viewpoint.PixelSlope = 2.f * viewpoint.HalfView / pixelSize;
    }
    return viewpoint;
}

Vec2 Camera::HalfExtentAt(float distance, Vec2 pixelSize) const {
    const float halfHeight = isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {halfHeight * aspect.value_or(pixelSize.x / pixelSize.y), halfHeight};
}

}  // namespace wf
