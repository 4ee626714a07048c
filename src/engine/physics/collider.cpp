/*
 * Tests rays against boxes, spheres and quads. Raycast moves the ray into the object's space,
 * relative to the shape's centre, lets the shape's Intersect find the entry, and turns the result
 * back into world terms. Enabling and disabling a collider enters it in the Physics list and takes
 * it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace wf {

WF_COMPONENT(BoxCollider);
WF_COMPONENT(SphereCollider);
WF_COMPONENT(QuadCollider);

Bounds Collider::WorldBounds() const {
    // Built from the current pose at each call, so nothing needs refreshing when the object moves.
    return Bounds{center - Extents(), center + Extents()}.Transformed(Object().LocalToWorld());
}

Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    // A point already inside the bounds comes back unchanged.
    return glm::clamp(point, bounds.min, bounds.max);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
    const glm::mat3 toWorld(Object().LocalToWorld());
    // A flattened object has no inverse to bring the ray into its space.
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    // The direction keeps its scale, so a distance along it is a distance in the world.
    const glm::mat3 toLocal = glm::inverse(toWorld);
    // The 3x3 matrix carries no translation, so the object's position is subtracted beforehand.
    const auto entry = Intersect(toLocal * (ray.origin - Object().Position()) - center, toLocal * ray.direction);
    // A negative entry means the shape lies behind the ray or the ray starts inside it.
    if (!entry || entry->Along < 0) return std::nullopt;
    return RaycastHit{.Collider = this,
                      .Object = &Object(),
                      .Point = ray.PointAt(entry->Along),
                      .Normal = glm::normalize(glm::transpose(toLocal) * entry->Normal),
                      .Distance = entry->Along};
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", size);
}

void BoxCollider::Fit(const Bounds& localBounds) {
    SetCenter(localBounds.Center());
    size = localBounds.Size();
}

// Cuts the line with the pair of planes on each axis, keeping the latest entry and the earliest
// exit; the line hits if it enters no later than it leaves. With extents of 1, origin (-3, 0, 0)
// and direction (1, 0, 0), x gives entry 2 and exit 4, and the normal is (-1, 0, 0).
std::optional<Collider::Entry> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 extents = Extents();
    Entry entry{std::numeric_limits<float>::lowest(), {}};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A line parallel to these planes never crosses them: it misses if it runs outside,
        // otherwise the axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float farSide = std::copysign(extents[axis], direction[axis]);
        exit = std::min(exit, (farSide - origin[axis]) / direction[axis]);
        if (const float along = (-farSide - origin[axis]) / direction[axis]; along > entry.Along) {
            entry = {along, Vec3(0)};
            entry.Normal[axis] = -std::copysign(1.f, direction[axis]);
        }
    }
    return entry.Along <= exit ? std::optional(entry) : std::nullopt;
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius);
}

// Finds the point of the line closest to the centre, then steps back half the chord. With radius
// 0.5, origin (0, 0, -2) and direction (0, 0, 1), closest is 2 and the entry is 1.5. A line that
// only grazes the sphere counts as a miss.
std::optional<Collider::Entry> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const float squaredStep = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / squaredStep;
    const Vec3 miss = origin + direction * closest;
    const float squaredHalfChord = radius * radius - glm::dot(miss, miss);
    if (squaredHalfChord <= 0) return std::nullopt;

    const float along = closest - std::sqrt(squaredHalfChord / squaredStep);
    return Entry{along, origin + direction * along};
}

void QuadCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", size);
}

std::optional<Collider::Entry> QuadCollider::Intersect(Vec3 origin, Vec3 direction) const {
    if (direction.z == 0) return std::nullopt;
    const float along = -origin.z / direction.z;
    const Vec3 point = glm::abs(origin + direction * along);
    if (point.x > Extents().x || point.y > Extents().y) return std::nullopt;
    // The normal faces against the ray, whichever side it comes from.
    return Entry{along, {0, 0, -std::copysign(1.f, direction.z)}};
}

}  // namespace wf
