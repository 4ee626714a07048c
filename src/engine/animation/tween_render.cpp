/*
 * Builds the tweens for a camera's field of view and for a named number of a material.
 */
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace wf {

Tween Tween::FieldOfView(Camera* target, float to, float duration) {
    return Property(target, &Camera::FieldOfView, &Camera::SetFieldOfView, to, duration);
}

Tween Tween::MaterialFloat(const Owner* target, std::shared_ptr<Material> material, std::string property, float to,
                           float duration) {
    const auto get = [=](const Owner*) { return material->GetFloat(property); };
    const auto set = [=](const Owner*, float value) { material->SetFloat(property, value); };
    // A null material makes the target null too, so `get` and `set` never run and the tween is
    // killed at its next step.
    return Property(material ? target : nullptr, get, set, to, duration);
}

}  // namespace wf
