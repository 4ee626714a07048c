/*
 * Turns a local light direction into world space when enabled and writes it to the materials of
 * the figure's renderers, unless the object already has a fader.
 */
#include "guides/guardians/guardian_light.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "guides/guardians/guardian_fader.h"

namespace wf {

WF_COMPONENT(GuardianLight);

void GuardianLight::OnEnable() {
    thisFader = GetComponent<GuardianFader>().Get();
    const std::vector<Renderer*> allRenderers = Object().GetComponentsInChildren<Renderer>();
    if (thisFader) return;

    // The 0 as fourth component keeps the object's position out of the direction.
    lightDirection = Vec3(Object().LocalToWorld() * Vec4(localLightDirection, 0));
    for (Renderer* renderer : allRenderers) {
        if (const std::shared_ptr<Material> material = renderer->OwnMaterial())
            material->SetVector(LIGHT_DIRECTION_PROPERTY, Vec4(lightDirection, 0));
    }
}

}  // namespace wf
