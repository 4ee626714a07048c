// A guardian's figure: lit like the city from a direction of its own, graded and fogged, and drawn only below the world
// height "_ClipAltitude", which its fader raises as it rises out of the ground and lowers as it sinks. "_LightDirection"
// points towards its light; where it is unset the sun lights it. A soft warm rim along the cut lets it seem to be drawn
// into being rather than sliced.
VARYING vec4 vColor;
VARYING float vHeightAboveCut;
#ifdef TEXTURED
VARYING vec4 vUvSaturationFog;
#else
VARYING float vFog;
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform vec4 _LightDirection;
uniform float _ClipAltitude;

vec3 GuardianLight(vec3 normal) {
    vec3 toLight = dot(_LightDirection.xyz, _LightDirection.xyz) > 0.0 ? normalize(_LightDirection.xyz) : uToSun.xyz;
    vec3 ambient = mix(uAmbientEquator.rgb, normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(normal.y));
    // Half of it wraps round, so the side away from the light reads as paper in shade rather than as a hole.
    float facing = dot(normal, toLight) * 0.5 + 0.5;
    return ambient + uSunColor.rgb * facing * facing;
}

void main() {
    vec4 position = WorldPosition();
    vec4 tint = aTint * _Color;
    vec3 lit = tint.rgb * mix(GuardianLight(WorldNormal()), vec3(1.0), aEmission);
    float glow = aGlow.a * uGlow;
#ifndef TEXTURED
    lit = Grade(lit);
#endif
    vColor = vec4(mix(lit, aGlow.rgb, glow), tint.a);
    vHeightAboveCut = position.y - _ClipAltitude;

#ifdef TEXTURED
    vUvSaturationFog = UvSaturationFog(_MainTexTiling, glow, position);
#else
    vFog = FogCoordinate(position);
#endif
    gl_Position = uViewProjection * position;
}

#else

uniform sampler2D _MainTex;

void main() {
    if (vHeightAboveCut > 0.0) discard;
    vec4 color = vColor;
#ifdef TEXTURED
    color = Pictured(color, _MainTex, vUvSaturationFog);
    float fog = vUvSaturationFog.w;
#else
    float fog = vFog;
#endif
    // Within a hand's breadth of the cut the paper warms towards the light of a lamp.
    color.rgb = mix(color.rgb, vec3(1.0, 0.85, 0.55), clamp(1.0 + vHeightAboveCut * 8.0, 0.0, 1.0) * 0.7);
    oColor = vec4(Fog(color.rgb, fog), Coverage(color.a));
}

#endif
