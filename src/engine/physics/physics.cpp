#include "engine/physics/physics.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/physics/collider.h"

namespace wf::Physics {
namespace {

/// A block holds some dozens of colliders, so a list serves better than a tree would.
struct EnabledColliders {
    std::vector<Handle<Collider>> list;
};

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (const auto& collider : Global<EnabledColliders>().list) {
        if (!layers.Contains(collider->Object().GetLayer())) continue;
        const auto hit = collider->Raycast(ray);
        if (!hit || hit->Distance >= maxDistance) continue;
        maxDistance = hit->Distance;
        nearest = hit;
    }
    return nearest;
}

void Add(Collider& collider) {
    Global<EnabledColliders>().list.emplace_back(&collider);
}

void Remove(Collider& collider) {
    std::erase(Global<EnabledColliders>().list, &collider);
}

}  // namespace wf::Physics
