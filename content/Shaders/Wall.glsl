// A paintable wall: its own face, the invitation to paint, the paint, and the shade round a stencil.
// Paint textures are clear black where bare, so a filtered sample is a premultiplied colour.
VARYING vec2 vUv;
VARYING vec2 vPaintUv;
VARYING vec3 vBaseLight;
VARYING vec3 vPaintLight;
VARYING float vInvitation;
VARYING float vFog;

uniform bool _ShowPaintIndicator;

#ifdef VERTEX

uniform vec4 _Emission;
uniform float _BaseEmission;
uniform float _PaintEmission;

void main() {
    vec3 light = Light(WorldNormal());
    vBaseLight = aTint.rgb * mix(light, vec3(1.0), _BaseEmission) + _Emission.rgb;
    // Paint takes the light's strength and not its tint, so that a dusk does not turn yellow to ochre: paint stays the
    // most saturated thing in the street.
    float strength = max(light.r, max(light.g, light.b));
    vPaintLight = vec3(min(mix(strength, 1.0, _PaintEmission), 1.0));
    vInvitation = 0.72 + 0.28 * sin(uTime * 2.4);
    vUv = aUv;
    vPaintUv = aPaintUv;

    vec4 position = WorldPosition();
    vFog = FogCoordinate(position);
    gl_Position = uViewProjection * position;
}

#else

uniform sampler2D _BaseTexture;
uniform sampler2D _Indicator;
uniform sampler2D _LowResPaint;
uniform sampler2D _Paint;
uniform sampler2D _LivePaint;
uniform float _ResolutionX;
uniform float _ResolutionY;
uniform float _ResolutionLerp;
uniform float _DimmedValue;
uniform bool _TransparentBase;
uniform bool _ShowMask;
uniform bool _ShowHighResPaint;
uniform bool _ShowLowResPaint;

vec4 Over(vec4 top, vec4 under) {
    return top + under * (1.0 - top.a);
}

vec4 Base() {
    vec4 face = Sample(_BaseTexture, vUv);
    return vec4(Grade(mix(vec3(1.0), face.rgb, face.a) * vBaseLight), 1.0);
}

vec4 Invitation() {
    vec4 sign = Sample(_Indicator, vec2(1.0 - vPaintUv.x, vPaintUv.y));
    return vec4(sign.rgb * vPaintLight, 1.0) * sign.a * vInvitation;
}

// Texels are whole or bare. Three taps round the point turn their stair steps into a curve.
vec4 HighResPaint() {
    vec2 texel = 1.0 / vec2(_ResolutionX, _ResolutionY);
    return (texture(_Paint, vPaintUv + texel * vec2(0.0, 0.5)) + texture(_Paint, vPaintUv + texel * vec2(0.43, -0.25)) +
            texture(_Paint, vPaintUv + texel * vec2(-0.43, -0.25))) / 3.0;
}

vec4 Paint() {
    vec4 paint = vec4(0.0);
    if (_ShowHighResPaint) paint += HighResPaint() * _ResolutionLerp;
    if (_ShowLowResPaint) paint += texture(_LowResPaint, vPaintUv) * (1.0 - _ResolutionLerp);
    return vec4(paint.rgb * vPaintLight, paint.a);
}

void main() {
    vec4 color = vec4(0.0);
    if (!_TransparentBase) color = Base();
    if (_ShowPaintIndicator) color = Over(Invitation(), color);
    color = Over(Paint(), color);
    if (_ShowMask) color = Over(vec4(0.0, 0.0, 0.0, (1.0 - _DimmedValue) * (1.0 - texture(_LivePaint, vPaintUv).g)), color);
    oColor = vec4(Fog(color.rgb / max(color.a, 0.001), vFog), color.a);
}

#endif
