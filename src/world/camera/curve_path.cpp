/*
 * Evaluates a chain of Bezier curves between waypoints, and measures it so that riders can keep an
 * even pace. Everything rests on `Evaluate`, which maps a progress to a place and a view in the
 * world. `OnLoaded` first places automatic anchors, then estimates the length, then derives the
 * pace factors from it; each step needs the one before. Until it has run, the length is 0 and the
 * pace factor 1.
 */
#include "world/camera/curve_path.h"

#include "engine/core/log.h"
#include "framework/helpers/bezier_helper.h"
#include "framework/helpers/easing_helper.h"

namespace wf {
namespace {

constexpr int ESTIMATE_LENGTH_DIVISIONS = 20;
/// A stretch shorter than this, in metres, is a point.
constexpr float kShortestStretch = 1e-3f;
/// Between two samples the point passes from one side of the view to the other at most once, unless a path bends
/// sharply.
constexpr int kFacingSamples = 40;
// Twenty halvings narrow a stretch of 1/40 to about 2.4e-8 of the progress.
constexpr int kFacingHalvings = 20;

}  // namespace

WF_COMPONENT(CurvePath);

void Waypoint::Describe(Fields& f) {
    f("Position", Position);
    f("Direction", Direction);
    f("LeftAnchor", LeftAnchor);
    f("RightAnchor", RightAnchor);
}

void CurvePath::Describe(Fields& f) {
    f("waypoints", waypoints);
    f("autoAnchors", autoAnchors);
}

Waypoint CurvePath::GetWaypoint(int index) const {
    return waypoints.empty() ? Waypoint() : waypoints[std::clamp(index, 0, WaypointCount() - 1)];
}

CurvePath::Evaluation CurvePath::Evaluate(float progress) const {
    // With three waypoints, 0.75 becomes 1.5: halfway from the second to the third. At 1 the index
    // is that of the last waypoint and `t` is 0; the clamp in `GetWaypoint` makes `to` the last
    // one as well.
    const float along = Clamp01(progress) * std::max(WaypointCount() - 1, 0);
    const int index = static_cast<int>(along);
    const float t = along - index;
    const Waypoint from = GetWaypoint(index);
    const Waypoint to = GetWaypoint(index + 1);

    const Vec3 point = BezierHelper::GetPoint(from.Position, from.Position + from.RightAnchor,
                                              to.Position + to.LeftAnchor, to.Position, t);
    const Quat view = Slerp(LookRotation(from.Direction), LookRotation(to.Direction), t);
    return {Object().TransformPoint(point), Object().Rotation() * view * kForward};
}

float CurvePath::ProgressFacing(Vec3 point) const {
    // How far to the right of the view the point lies.
    const auto aside = [&](float progress) {
        const Evaluation place = Evaluate(progress);
        const Vec3 right = glm::cross(kUp, place.Direction);
        const float length = glm::length(right);
        // Dividing by the length makes this a distance in metres whatever the slope of the view. A
        // view straight up or down has no right side and yields 0, which avoids a division by
        // zero.
        return length > 0 ? glm::dot(point - place.Position, right / length) : 0.f;
    };
    float before = aside(0);
    if (before == 0) return 0;
    float nearest = 0;
    float nearestAside = std::abs(before);
    for (int i = 1; i <= kFacingSamples; ++i) {
        float low = (i - 1.f) / kFacingSamples;
        float high = float(i) / kFacingSamples;
        const float after = aside(high);
        if (after == 0) return high;
        if ((before > 0) != (after > 0)) {
            // The sign changed within this stretch, so the crossing lies inside. Each halving
            // keeps `low` on the side of `before` and `high` on the other. Going from left to
            // right and returning here gives the first crossing.
            for (int halving = 0; halving < kFacingHalvings; ++halving) {
                const float middle = (low + high) / 2;
                ((aside(middle) > 0) == (before > 0) ? low : high) = middle;
            }
            return (low + high) / 2;
        }
        // Used only if no crossing turns up: the sample with the smallest sideways distance wins,
        // and on a tie the earlier one stays.
        if (std::abs(after) < nearestAside) {
            nearest = high;
            nearestAside = std::abs(after);
        }
        before = after;
    }
    return nearest;
}

float CurvePath::EstimateLength(int subdivs) const {
    // 20 samples bound 19 straight stretches. Being a float, it also keeps the divisions below
    // from truncating to whole numbers.
    const float lastSample = subdivs - 1;
    float length = 0;
    for (int i = 1; i < subdivs; ++i) length += DistanceBetween((i - 1) / lastSample, i / lastSample);
    return length;
}

float CurvePath::GetDistanceFactor(float progress) const {
    if (distanceFactors.empty()) return 1;
    // The 18 factors have indices 0 to 17, so a progress of 0.5 gives 8.5 and blends the factors 8
    // and 9 evenly. At 1 both indices are 17, which stays in range.
    const float place = (distanceFactors.size() - 1) * Clamp01(progress);
    const float before = std::floor(place);
    return Lerp(distanceFactors[before], distanceFactors[std::ceil(place)],
                EasingHelper::EaseInOutSine(place - before));
}

void CurvePath::OnLoaded() {
    if (WaypointCount() < 2) return;
    if (const Vec3 scale = Object().LocalScale();
        !Approximately(scale.x, 1) || !Approximately(scale.y, 1) || !Approximately(scale.z, 1)) {
        Log::Warning("{}'s scale is not 1, this will result in unexpected behaviour.", Object().Name());
    }
    if (autoAnchors) PlaceAnchors();
    estimatedPathLength = EstimateLength(ESTIMATE_LENGTH_DIVISIONS);

    // The first and the last division are left out, where short handles make the curve crawl.
    constexpr float kDivision = 1.f / ESTIMATE_LENGTH_DIVISIONS;
    for (int i = 1; i < ESTIMATE_LENGTH_DIVISIONS - 1; ++i) {
        const float stretch = DistanceBetween(i * kDivision, (i + 1) * kDivision);
        // On a path of 20 metres a mean division is 1 metre. One of 0.5 metres gets the factor 2,
        // one of 2 metres gets 0.5. Very short ones get 1, so that the factor stays finite.
        distanceFactors.push_back(stretch < kShortestStretch ? 1 : estimatedPathLength * kDivision / stretch);
    }
}

void CurvePath::PlaceAnchors() {
    for (int i = 0; i < WaypointCount(); ++i) {
        // At the ends the clamped index returns the waypoint itself as the missing neighbour, so
        // the difference spans one stretch and not two. For positions 0, 3 and 9 on a line, the
        // right anchors are 1, 1.5 and 2.
        const float stretches = i == 0 || i == WaypointCount() - 1 ? 1 : 2;
        const Vec3 meanStretch = (GetWaypoint(i + 1).Position - GetWaypoint(i - 1).Position) / stretches;
        waypoints[i].RightAnchor = meanStretch / 3.f;
        // Opposite handles of equal length let the curve pass the waypoint without a kink.
        waypoints[i].LeftAnchor = -waypoints[i].RightAnchor;
    }
}

float CurvePath::DistanceBetween(float fromProgress, float toProgress) const {
    return glm::distance(Evaluate(fromProgress).Position, Evaluate(toProgress).Position);
}

}  // namespace wf
