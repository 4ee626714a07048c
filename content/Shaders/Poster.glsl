// A picture that arrives while the game runs, lit, graded and fogged as scenery is. "_MainTexture" is the picture and
// "_Brightness" how far it has come in, from 0 (not there: what lies behind shows) to 1.
VARYING vec4 vColor;
VARYING vec4 vUvSaturationFog;

#ifdef VERTEX

uniform vec4 _Color;

void main() {
    vec4 position = WorldPosition();
    vec4 tint = aTint * _Color;
    vec3 lit = tint.rgb * mix(Light(WorldNormal()), vec3(1.0), aEmission);
    float glow = aGlow.a * uGlow;
    vColor = vec4(mix(lit, aGlow.rgb, glow), tint.a);
    vUvSaturationFog = UvSaturationFog(vec4(1.0, 1.0, 0.0, 0.0), glow, position);
    gl_Position = uViewProjection * position;
}

#else

uniform sampler2D _MainTexture;
uniform float _Brightness;

void main() {
    vec4 color = Pictured(vColor, _MainTexture, vUvSaturationFog);
    oColor = vec4(Fog(color.rgb, vUvSaturationFog.w), color.a * clamp(_Brightness, 0.0, 1.0));
}

#endif
