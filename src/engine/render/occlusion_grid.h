#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_pass.h"

namespace wf {

/// A coarse map of how far off the screen is surely covered, by the faces of large solid boxes that are drawn, for a
/// camera in perspective. What lies wholly behind them need not be handed to a device that would only find it hidden.
class OcclusionGrid {
public:
    explicit OcclusionGrid(const Viewpoint& viewpoint);

    /// A closed box, opaque and drawn, by its corners in the world, in the order of `Bounds::Corner`.
    void AddBox(const std::array<Vec3, 8>& corners);

    /// Whether every point of the box lies behind a face that covers the screen where it shows.
    bool Hides(const Bounds& worldBox) const;

private:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 40;
    static constexpr Vec2 kCells{kColumns, kRows};

    /// The first and one past the last cell, by column and row, that meet the part of the screen from `low` to `high`.
    static std::pair<glm::ivec2, glm::ivec2> CellsOver(Vec2 low, Vec2 high);
    void AddFace(const std::array<Vec3, 4>& corners);

    Viewpoint viewpoint;
    /// For each cell, the farthest depth of the nearest face that covers all of it.
    std::vector<float> cover;
    bool isUsable;
};

}  // namespace wf
