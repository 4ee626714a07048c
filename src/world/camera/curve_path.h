#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace wf {

/// A point of a path, in the space of the path's object.
struct Waypoint {
    Vec3 Position{0};
    /// Where the camera looks here.
    Vec3 Direction = kForward;
    /// The Bezier handles towards the previous and the next waypoint, relative to `Position`. The pace is most even
    /// when each reaches a third of the way.
    Vec3 LeftAnchor{-1, 0, 0};
    Vec3 RightAnchor{1, 0, 0};

    void Describe(Fields& f);
};

/// A curve that the camera rides. Its object must not be scaled.
class CurvePath : public Component {
public:
    /// In the world.
    struct Evaluation {
        Vec3 Position;
        Vec3 Direction;
    };

    CurvePath() = default;
    explicit CurvePath(std::vector<Waypoint> waypoints) : waypoints(std::move(waypoints)) {}

    void Describe(Fields& f) override;

    const std::vector<Waypoint>& Waypoints() const { return waypoints; }
    int WaypointCount() const { return static_cast<int>(waypoints.size()); }
    /// The index is clamped. A path without waypoints acts as one with a default waypoint.
    Waypoint GetWaypoint(int index) const;

    /// Each stretch between two waypoints takes an equal share of the progress, which is clamped to 0..1.
    Evaluation Evaluate(float progress) const;

    /// The first place from the left end where the view along the path has the point straight ahead, neither to the
    /// left nor to the right; the nearest end when no place does.
    float ProgressFacing(Vec3 point) const;

    /// In a straight line.
    float DistanceBetween(float fromProgress, float toProgress) const;
    /// The length of the line through that many evenly spaced samples.
    float EstimateLength(int subdivs) const;
    float EstimatedPathLength() const { return estimatedPathLength; }

    /// What to multiply a step of progress by, there, to move at about the path's mean pace. Always finite.
    float GetDistanceFactor(float progress) const;

private:
    void OnLoaded() override;
    void PlaceAnchors();

    std::vector<Waypoint> waypoints;
    /// Replaces the waypoints' anchors by ones that give a smooth curve and an even pace.
    bool autoAnchors = false;
    std::vector<float> distanceFactors;
    float estimatedPathLength = 0;
};

}  // namespace wf
