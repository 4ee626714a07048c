/*
 * Finds a paintable wall at or near a touch by casting rays through the screen. The distance of
 * the hit is then measured along the ray of the touch itself, so the spot stays under the finger
 * even when the wall was found beside it.
 */
#include "graffiti/mode/wall_search.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "graffiti/surface/paint_layers.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

constexpr int kRingCount = 20;
constexpr float kInchesBetweenRings = 0.1f;
const std::array kDirections{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)};

std::optional<RaycastHit> FindNearestWall(const ICamera& camera, Vec2 center) {
    const LayerMask walls = LayerMask::Named(PaintLayers::kPaintableWall);
    if (auto hit = Physics::Raycast(camera.ScreenPointToRay(center), walls)) return hit;

    // At 160 dpi the step is 16 pixels, and the last ring, number 19, lies 304 pixels out.
    const float step = std::floor(Screen::Dpi() * kInchesBetweenRings);
    for (int ring = 1; ring < kRingCount; ++ring) {
        // Each ring is four points in a cross, tried from the inside outwards, so the closest ring
        // with a hit wins.
        for (const Vec2& direction : kDirections) {
            const Vec2 point = center + direction * (step * static_cast<float>(ring));
            if (auto hit = Physics::Raycast(camera.ScreenPointToRay(point), walls)) return hit;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<WallSpot> FindSpotOnWall(const ICamera& camera, Vec2 screenPosition) {
    const std::optional<RaycastHit> hit = FindNearestWall(camera, screenPosition);
    if (!hit) return std::nullopt;
    return WallSpot{camera.ScreenPointToRay(screenPosition).PointAt(hit->Distance), LookRotation(-hit->Normal)};
}

}  // namespace wf
