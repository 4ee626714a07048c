#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace wf {

class Material;

WF_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

/// The light that every camera sees by: `Global<Lighting>()`. It stays until it is replaced.
struct Lighting {
    /// Drawn behind everything by cameras that clear to the sky. May be null.
    std::shared_ptr<Material> Sky;

    /// The way the sun's light travels; of any length.
    Vec3 SunDirection{0.45f, -0.6f, 0.65f};
    Color SunColor{0.4f, 0.38f, 0.34f, 1};

    /// Light on what faces up, sideways and down.
    Color AmbientSky{0.8f, 0.8f, 0.82f, 1};
    Color AmbientEquator{0.72f, 0.72f, 0.76f, 1};
    Color AmbientGround{0.55f, 0.53f, 0.6f, 1};

    bool HasFog = false;
    FogMode FogFalloff = FogMode::Linear;
    Color FogColor{0.5f, 0.5f, 0.5f, 1};
    /// Distances along the camera's view, for linear fog.
    float FogStart = 0;
    float FogEnd = 300;
    /// For the exponential modes.
    float FogDensity = 0.01f;

    /// Of scenery: 0 is grey, 1 as painted.
    float Saturation = 1;
    /// How far shapes have taken on their glow colour, from 0 to 1: lamps and windows at dusk.
    float Glow = 0;
};

}  // namespace wf
