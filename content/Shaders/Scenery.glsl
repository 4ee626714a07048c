// Lit, graded and fogged. Everything that can be is worked out for each vertex, since the device may be a processor.
// With `_InVolume` on it shows only inside a sphere, "_VolumePosition" and "_VolumeRadius", which a page's volume grows:
// the edge is worked out for each vertex and made soft across a metre, so small shapes come into being a few at a time.
VARYING vec4 vColor;
#ifdef TEXTURED
// The picture's place, how much colour grading leaves (more where it glows), and the fog, in one varying.
VARYING vec4 vUvSaturationFog;
#else
VARYING float vFog;
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform bool _InVolume;
uniform float _VolumeRadius;
uniform vec4 _VolumePosition;

void main() {
    vec4 position = WorldPosition();
    vec4 tint = aTint * _Color;
    vec3 lit = tint.rgb * mix(Light(WorldNormal()), vec3(1.0), aEmission);
    float glow = aGlow.a * uGlow;
#ifndef TEXTURED
    lit = Grade(lit);
#endif
    if (_InVolume) {
        float inside = clamp(_VolumeRadius - distance(position.xyz, _VolumePosition.xyz) + 0.5, 0.0, 1.0);
        // A last warm flush where the sphere's edge is passing.
        lit = mix(lit, vec3(1.0, 0.86, 0.55), (1.0 - inside) * 0.6);
        tint.a *= inside;
    }
    vColor = vec4(mix(lit, aGlow.rgb, glow), tint.a);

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
    vec4 color = vColor;
#ifdef TEXTURED
    color = Pictured(color, _MainTex, vUvSaturationFog);
    float fog = vUvSaturationFog.w;
#else
    float fog = vFog;
#endif
    oColor = vec4(Fog(color.rgb, fog), Coverage(color.a));
}

#endif
