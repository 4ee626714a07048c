/*
 * Fills a private `Lighting` from described fields and publishes it as a whole on enabling, so a
 * field altered later reaches the global one only at the next enabling.
 */
#include "engine/render/scene_lighting.h"

#include "engine/core/global.h"

namespace wf {

WF_COMPONENT(SceneLighting);

void SceneLighting::Describe(Fields& f) {
    f("sky", sky);
    f("sunDirection", lighting.SunDirection);
    f("sunColor", lighting.SunColor);
    f("ambientSky", lighting.AmbientSky);
    f("ambientEquator", lighting.AmbientEquator);
    f("ambientGround", lighting.AmbientGround);
    f("fog", lighting.HasFog);
    f("fogMode", lighting.FogFalloff);
    f("fogColor", lighting.FogColor);
    f("fogStart", lighting.FogStart);
    f("fogEnd", lighting.FogEnd);
    f("fogDensity", lighting.FogDensity);
    f("saturation", lighting.Saturation);
    f("glow", lighting.Glow);
}

void SceneLighting::OnEnable() {
    // The sky is described as an asset and has to be resolved before the copy below.
    lighting.Sky = sky.Shared();
    Global<Lighting>() = lighting;
}

}  // namespace wf
