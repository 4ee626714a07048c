// Adds a wall's live picture to its paint. A texel is replaced whole or left alone, so the paint is never read.
#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * WorldPosition();
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform bool _IsSticker;
uniform bool _UseMask;
uniform int _Seed;

// Evenly spread over 0..1, without reaching 1.
float Scatter(ivec2 texel) {
    uint bits = uint(texel.x) * 0x9e3779b1u ^ uint(texel.y) * 0x85ebca77u ^ uint(_Seed) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    return float(bits >> 16) / 65536.0;
}

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 live = texelFetch(_MainTex, texel, 0);
    vec3 color = _Color.rgb;
    if (_IsSticker) {
        if (live.a < 0.5) discard;
        color *= live.rgb / live.a;
    } else {
        // Cubed, so that eight bits reach down to the faintest mist.
        float density = live.r * live.r * live.r;
        if (density <= Scatter(texel) || (_UseMask && live.g < 0.5)) discard;
    }
    // Black would be stored as no paint.
    const float darkest = 1.0 / 255.0;
    oColor = vec4(all(lessThan(color, vec3(darkest))) ? vec3(darkest) : color, 1.0);
}

#endif
