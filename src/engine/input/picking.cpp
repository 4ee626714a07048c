/*
 * Turns a screen position into the scene object under it, by a ray cast through the chosen camera,
 * or into the interface part there, by asking the event system.
 */
#include "engine/input/picking.h"

#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace wf::Picking {
namespace {

struct PickingState {
    Handle<Camera> Through;
};

}  // namespace

void SetCamera(Handle<Camera> camera) {
    Global<PickingState>().Through = std::move(camera);
}

Handle<Camera> CurrentCamera() {
    const Handle<Camera>& chosen = Global<PickingState>().Through;
    return chosen ? chosen : Handle<Camera>(Camera::Main());
}

Handle<SceneObject> WorldAt(Vec2 position) {
    const Handle<Camera> camera = CurrentCamera();
    if (!camera) return nullptr;
    // The ray ends at the far plane, so nothing beyond the camera's drawing distance is picked.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position), camera->CullingMask(), camera->FarPlane());
    return hit ? hit->Object : nullptr;
}

Handle<SceneObject> InterfaceAt(Vec2 position) {
    return EventSystem::Pick(position);
}

}  // namespace wf::Picking
