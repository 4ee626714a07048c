#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace wf {

struct RaycastHit;

/// A shape in its object's space that rays hit while it is enabled. It is on its object's layer.
class Collider : public Component {
public:
    void Describe(Fields& f) override { f("center", center); }

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { center = value; }

    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const;

    /// None for a ray that starts inside, and for an object that is scaled to nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray);

protected:
    /// Where a line enters a shape, in lengths of its direction, and the outward normal there at any length.
    struct Entry {
        float Along;
        Vec3 Normal;
    };

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the size; never negative.
    virtual Vec3 Extents() const = 0;
    /// For the shape centred on the origin. The entry may lie behind `origin`.
    virtual std::optional<Entry> Intersect(Vec3 origin, Vec3 direction) const = 0;

    Vec3 center{0};
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& f) override;

    /// As it was set: a negative side counts as positive.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { size = value; }
    void Fit(const Bounds& localBounds);

private:
    Vec3 Extents() const override { return glm::abs(size) / 2.f; }
    std::optional<Entry> Intersect(Vec3 origin, Vec3 direction) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& f) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    Vec3 Extents() const override { return Vec3(std::abs(radius)); }
    std::optional<Entry> Intersect(Vec3 origin, Vec3 direction) const override;

    float radius = 0.5f;
};

/// A rectangle in the XY plane, hit from either side.
class QuadCollider : public Collider {
public:
    void Describe(Fields& f) override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }

private:
    Vec3 Extents() const override { return {glm::abs(size) / 2.f, 0}; }
    std::optional<Entry> Intersect(Vec3 origin, Vec3 direction) const override;

    Vec2 size{1};
};

}  // namespace wf
