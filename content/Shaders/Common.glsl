// Compiled in front of every shader. docs/rendering.md explains how to write one.
precision highp float;
precision highp int;

layout(std140) uniform Pass {
    mat4 uViewProjection;
    vec4 uCameraPosition;
    vec4 uCameraForward;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFogCurve;
    float uSaturation;
    float uGlow;
    float uTime;
};

// The light that falls on a surface with this unit normal.
vec3 Light(vec3 normal) {
    vec3 ambient = mix(uAmbientEquator.rgb, normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(normal.y));
    return ambient + uSunColor.rgb * max(dot(normal, uToSun.xyz), 0.0);
}

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

// Drains colour as far as the lighting asks.
vec3 Grade(vec3 color) {
    return mix(vec3(dot(color, kLuminance)), color, uSaturation);
}

#ifdef VERTEX

#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aGlow;
layout(location = 5) in float aEmission;
layout(location = 6) in vec2 aPaintUv;

uniform mat4 uModel;

vec4 WorldPosition() {
    return uModel * vec4(aPosition, 1.0);
}

// Right under uneven and mirrored scales too.
vec3 WorldNormal() {
    mat3 axes = mat3(uModel);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    return normalize(cofactors * aNormal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

// To be handed to Fog through a varying.
float FogCoordinate(vec4 worldPosition) {
    float depth = dot(worldPosition.xyz - uCameraPosition.xyz, uCameraForward.xyz);
#ifdef EXPONENTIAL_FOG
    return depth;
#else
    return uFogCurve.x * depth + uFogCurve.y;
#endif
}

// For a picture's shape: where the picture is sampled, how much colour grading its glow leaves, and the fog, in one
// varying.
vec4 UvSaturationFog(vec4 tiling, float glow, vec4 worldPosition) {
    return vec4(aUv * tiling.xy + tiling.zw, mix(uSaturation, 1.0, glow), FogCoordinate(worldPosition));
}

#else

#define VARYING in

out vec4 oColor;

vec3 Fog(vec3 color, float coordinate) {
#ifdef EXPONENTIAL_FOG
    float amount = 1.0 - exp2(coordinate * (uFogCurve.x + uFogCurve.y * coordinate));
#else
    float amount = clamp(coordinate, 0.0, 1.0);
#endif
    return mix(color, uFogColor.rgb, amount);
}

// Leans towards the larger mipmap: flat illustration blurs sooner than it shimmers.
vec4 Sample(sampler2D picture, vec2 uv) {
    return texture(picture, uv, -0.6);
}

// A shape's colour with its picture, graded by what `UvSaturationFog` left: grading that gives way to the glow is
// grading by a saturation nearer 1.
vec4 Pictured(vec4 color, sampler2D picture, vec4 uvSaturationFog) {
    color *= Sample(picture, uvSaturationFog.xy);
    color.rgb = mix(vec3(dot(color.rgb, kLuminance)), color.rgb, uvSaturationFog.z);
    return color;
}

// The alpha to write. Under a cut-out material it falls from 1 to 0 across one pixel, and what is outside is dropped.
float Coverage(float alpha) {
#ifdef CUTOUT
    alpha = clamp((alpha - 0.5) / max(fwidth(alpha), 0.0001) + 0.5, 0.0, 1.0);
    if (alpha <= 0.0) discard;
#endif
    return alpha;
}

#endif
