/*
 * Changes the alpha of the renderer's material, directly or by one tween that calls SetAlpha.
 * Awake fetches the material that both ways need.
 */
#include "world/moods/material_fade.h"

#include "engine/render/renderer.h"

namespace wf {

WF_COMPONENT(MaterialFade);

void MaterialFade::FadeData::Describe(Fields& f) {
    f("targetAlpha", TargetAlpha);
    f("duration", Duration);
}

void MaterialFade::Awake() {
    material = GetComponent<Renderer>()->OwnMaterial();
}

void MaterialFade::Fade(FadeData data, Callback<> onComplete) {
    // Killed before the alpha is read, so that the old tween can't go on writing beside the new
    // one.
    fade.Kill();
    fade = Tween::Float(this, material->GetColor().a, data.TargetAlpha, data.Duration, {this, &MaterialFade::SetAlpha})
               .SetEase(Ease::InSine)
               .OnComplete(std::move(onComplete));
}

void MaterialFade::SetAlpha(float alpha) {
    material->SetColor(material->GetColor().WithAlpha(alpha));
}

}  // namespace wf
