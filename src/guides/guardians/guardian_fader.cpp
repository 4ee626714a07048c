/*
 * Gives a figure's renderers materials of their own on the guardian shader and moves one clip
 * height through them all. Waking swaps the materials and clips the figure fully; a later fade
 * turns a local height into a world height and tweens towards it. `clipAltitude` keeps the last
 * height applied, so a fade that replaces another goes on from where that one stopped.
 */
#include "guides/guardians/guardian_fader.h"

#include <map>

#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

constexpr std::string_view kLightDirection = "_LightDirection";

/// A figure drawn by the guardian shader is copied; one built from plain shapes keeps its picture, tint, surface and
/// light on the guardian shader.
std::shared_ptr<Material> GuardianMaterialFrom(const Material& source, const Material& guardian) {
    if (source.GetShader() == guardian.GetShader()) return source.Copy();
    // Whatever is not overwritten below keeps the guardian material's value.
    std::shared_ptr<Material> material = guardian.Copy();
    material->SetState(source.State());
    if (const MaterialTexture* picture = source.FindTexture(Material::kMainTexture)) {
        material->SetTexture(Material::kMainTexture, picture->Source);
        material->SetTextureWrap(Material::kMainTexture, picture->Wrap);
        material->SetTextureScale(Material::kMainTexture, picture->Scale);
        material->SetTextureOffset(Material::kMainTexture, picture->Offset);
    }
    material->SetColor(source.GetColor());
    if (source.HasProperty(kLightDirection)) material->SetVector(kLightDirection, source.GetVector(kLightDirection));
    return material;
}

}  // namespace

WF_COMPONENT(GuardianFader);

void GuardianFader::Awake() {
    const std::shared_ptr<Material> guardian = Resources::Load<Material>(MATERIAL_PATH);
    // Renderers that shared a material share its copy, and `materials` holds each copy once: three
    // renderers on two sources give two entries.
    std::map<const Material*, std::shared_ptr<Material>> copies;
    renderers = Object().GetComponentsInChildren<Renderer>(Inactive::Include);
    for (Renderer* renderer : renderers) {
        const std::shared_ptr<Material> source = renderer->SharedMaterial();
        if (!source || !guardian) continue;
        std::shared_ptr<Material>& copy = copies[source.get()];
        if (!copy) {
            copy = GuardianMaterialFrom(*source, *guardian);
            materials.push_back(copy);
        }
        renderer->SetMaterial(copy);
    }
    SetLocalAltitude(LOCAL_ALTITUDE_CLIP_FULL, true);
}

void GuardianFader::FadeIn(float delay) {
    // The flag turns at the call, before the delay and the rise have run.
    isVisible = true;
    SetLocalAltitude(LOCAL_ALTITUDE_CLIP_NONE, false, delay);
}

void GuardianFader::FadeOut(float delay) {
    isVisible = false;
    SetLocalAltitude(LOCAL_ALTITUDE_CLIP_FULL, false, delay);
}

void GuardianFader::SetLocalAltitude(float localAltitude, bool instant, float delay) {
    fade.Kill();
    // The target is fixed in world space at the call, so later movement of the figure does not
    // shift it. For an unrotated, unscaled figure at height 10, 2.5 becomes 12.5 and -1 becomes 9.
    const float target = Object().TransformPoint(Vec3(0, localAltitude, 0)).y;
    if (instant && delay <= 0) return Apply(target);
    fade = Tween::Create(this, instant ? 0 : FADE_DURATION, [this, target]() -> Tween::Step {
               const float from = clipAltitude;
               // The last step applies the target itself, so rounding cannot leave the height
               // slightly off.
               return [this, from, target](float t) { Apply(t == 1 ? target : LerpUnclamped(from, target, t)); };
           }).SetDelay(delay);
}

void GuardianFader::Apply(float worldAltitude) {
    clipAltitude = worldAltitude;
    for (const std::shared_ptr<Material>& material : materials)
        material->SetFloat(CLIP_ALTITUDE_PROPERTY, worldAltitude);
}

}  // namespace wf
