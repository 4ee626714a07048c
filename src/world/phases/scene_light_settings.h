#pragma once

#include "engine/core/enum.h"
#include "engine/core/resources.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace wf {

/// Where the ambient light comes from: the colours of the sky, three colours of its own, or one.
WF_ENUM(AmbientMode, Skybox, Gradient, Flat);

/// The light, fog and sky of a phase, read from "LightSettings/" + its name.
class SceneLightSettings {
public:
    void Describe(Fields& f);

    /// Replaces the lighting, which stays until other settings are applied, and sets the main camera's background.
    void ApplyToRenderSettings() const;

private:
    struct Sun {
        Vec3 Direction = Lighting().SunDirection;
        Color Tint = Lighting().SunColor;

        void Describe(Fields& f);
    };

    void ApplyBackground() const;
    void ApplyAmbientLight(Lighting& lighting) const;

    Color cameraBackgroundColor = Color::Black;
    Asset<Material> skyboxMaterial;
    Sun sunSource;
    AmbientMode ambientMode = AmbientMode::Gradient;
    float skyboxIntensity = 1;
    Color ambientColor = Color::White;
    Color equatorColor = Color::White;
    Color groundColor = Color::White;
    bool fog = false;
    Color fogColor = Color::White;
    FogMode fogMode = FogMode::Linear;
    float fogDensity = Lighting().FogDensity;
    float fogStart = Lighting().FogStart;
    float fogEnd = Lighting().FogEnd;
    float saturation = 1;
    float glow = 0;
};

}  // namespace wf
