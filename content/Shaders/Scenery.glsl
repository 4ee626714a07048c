// Lit, graded and fogged. Everything that can be is worked out for each vertex, since the device may be a processor.
VARYING vec4 vColor;
VARYING float vFog;
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING float vGlow;
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTexTiling;

void main() {
    vec4 tint = aTint * _Color;
    vec3 lit = tint.rgb * mix(Light(WorldNormal()), vec3(1.0), aEmission);
    float glow = aGlow.a * uGlow;
#ifdef TEXTURED
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    vGlow = glow;
#else
    lit = Grade(lit);
#endif
    vColor = vec4(mix(lit, aGlow.rgb, glow), tint.a);

    vec4 position = WorldPosition();
    vFog = FogCoordinate(position);
    gl_Position = uViewProjection * position;
}

#else

uniform sampler2D _MainTex;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= Sample(_MainTex, vUv);
    color.rgb = mix(Grade(color.rgb), color.rgb, vGlow);
#endif
    oColor = vec4(Fog(color.rgb, vFog), Coverage(color.a));
}

#endif
