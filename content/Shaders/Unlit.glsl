// Texture times tint, as it is: the interface, sprites and particles.
VARYING vec4 vTint;
VARYING vec2 vUv;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _MainTexTiling;

void main() {
    vTint = aTint * _Color;
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    gl_Position = uViewProjection * WorldPosition();
}

#else

uniform sampler2D _MainTex;

void main() {
    vec4 color = vTint;
#ifdef TEXTURED
    color *= Sample(_MainTex, vUv);
#endif
    oColor = vec4(color.rgb, Coverage(color.a));
}

#endif
