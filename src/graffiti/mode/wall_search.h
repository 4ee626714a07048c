#pragma once

#include <optional>

#include "engine/core/math.h"

namespace wf {

class ICamera;

struct WallSpot {
    Vec3 Position;
    /// Looks into the wall.
    Quat Rotation;
};

/// The spot under a screen position, as far away as the nearest dynamic wall. The search spreads out about two inches,
/// so a finger that slips over a wall's edge is still followed.
std::optional<WallSpot> FindSpotOnWall(const ICamera& camera, Vec2 screenPosition);

}  // namespace wf
