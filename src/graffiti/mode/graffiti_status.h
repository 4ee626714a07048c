#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace wf {

/// What one visit to graffiti mode remembers.
struct GraffitiStatus {
    /// Touches paint only while this is set.
    bool SprayEnabled = false;
    wf::Color Color;
    /// Into the brush library.
    int BrushIndex = 0;
    /// The ids of the walls that were painted before this visit.
    std::vector<std::string> CachedPaintedWalls;
    /// From when the panels are all there until a way out has been taken.
    bool CanLeave = false;
    /// Set once a way out has been taken: the walls have been given back, so the camera must not make any paintable
    /// again.
    bool Leaving = false;
    /// Where the camera stood on the area's path before it went to face the tapped wall; empty once the player has
    /// moved it themselves, or when it never went.
    std::optional<float> StrafeProgressBeforeWall;
};

}  // namespace wf
