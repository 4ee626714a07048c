/*
 * Loads a phase's look from described fields and copies it over the global lighting.
 * ApplyToRenderSettings() sets the main camera's background first, then the sky, sun, ambient
 * light, fog and grading values. A skybox, when there is one, decides both how the camera clears
 * and, in Skybox mode, where the ambient colours come from.
 */
#include "world/phases/scene_light_settings.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"

namespace wf {

WF_RESOURCE(SceneLightSettings);

void SceneLightSettings::Sun::Describe(Fields& f) {
    f("direction", Direction);
    f("color", Tint);
}

void SceneLightSettings::Describe(Fields& f) {
    f("cameraBackgroundColor", cameraBackgroundColor);
    f("skyboxMaterial", skyboxMaterial);
    f("sunSource", sunSource);
    f("ambientMode", ambientMode);
    f("skyboxIntensity", skyboxIntensity);
    f("ambientColor", ambientColor);
    f("equatorColor", equatorColor);
    f("groundColor", groundColor);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogMode", fogMode);
    f("fogDensity", fogDensity);
    f("fogStart", fogStart);
    f("fogEnd", fogEnd);
    f("saturation", saturation);
    f("glow", glow);
}

void SceneLightSettings::ApplyToRenderSettings() const {
    ApplyBackground();

    Lighting& lighting = Global<Lighting>();
    // Assigned even when there is no skybox, so the sky of the previous phase doesn't linger.
    lighting.Sky = skyboxMaterial.Shared();
    lighting.SunDirection = sunSource.Direction;
    lighting.SunColor = sunSource.Tint;
    ApplyAmbientLight(lighting);
    lighting.HasFog = fog;
    lighting.FogColor = fogColor;
    lighting.FogFalloff = fogMode;
    lighting.FogDensity = fogDensity;
    lighting.FogStart = fogStart;
    lighting.FogEnd = fogEnd;
    lighting.Saturation = saturation;
    lighting.Glow = glow;
}

void SceneLightSettings::ApplyBackground() const {
    const Ptr<Camera> camera = Camera::Main();
    // Without a main camera only the background is skipped; the lighting is still applied.
    if (!camera) return;
    camera->SetClearMode(skyboxMaterial ? CameraClear::Sky : CameraClear::Color);
    if (!skyboxMaterial) camera->SetBackgroundColor(cameraBackgroundColor);
}

void SceneLightSettings::ApplyAmbientLight(Lighting& lighting) const {
    // Skybox mode without a material falls through to the flat case below, with ambientColor for
    // all three. With one, an intensity of 0.5 halves each of its colours.
    if (ambientMode == AmbientMode::Skybox && skyboxMaterial) {
        lighting.AmbientSky = skyboxMaterial->GetColor("_Zenith") * skyboxIntensity;
        lighting.AmbientEquator = skyboxMaterial->GetColor("_Middle") * skyboxIntensity;
        lighting.AmbientGround = skyboxMaterial->GetColor("_Horizon") * skyboxIntensity;
        return;
    }
    const bool isGradient = ambientMode == AmbientMode::Gradient;
    lighting.AmbientSky = ambientColor;
    // Only Gradient uses the equator and ground colours; otherwise the single ambient colour fills
    // all three directions.
    lighting.AmbientEquator = isGradient ? equatorColor : ambientColor;
    lighting.AmbientGround = isGradient ? groundColor : ambientColor;
}

}  // namespace wf
