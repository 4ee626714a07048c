#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_pass.h"

namespace wf {

/// A coarse map of how far off the screen is surely covered, by the faces of large solid boxes that are drawn, for a
/// camera in perspective. What lies wholly behind them need not be handed to a device that would only find it hidden.
class OcclusionGrid {
public:
    explicit OcclusionGrid(const Viewpoint& viewpoint);

    /// A closed box, opaque and drawn, by its corners in the world: corner `i` is at the high end of axis `k` where
    /// bit `k` of `i` is set, as for a box's bounds.
    void AddBox(const std::array<Vec3, 8>& corners);

    /// Whether every point of the box lies behind a face that covers the screen where it shows.
    bool Hides(const Bounds& worldBox) const;

private:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 40;

    void AddFace(const std::array<Vec3, 4>& corners);

    Viewpoint viewpoint;
    /// For each cell, the farthest depth of the nearest face that covers all of it.
    std::vector<float> cover;
    bool isUsable;
};

}  // namespace wf
