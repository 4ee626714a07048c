// A post-processing profile: grades a camera's whole picture, drawn one texel to one pixel. Every value has to be given,
// since one left out reads as zero: a saturation and a contrast of 1, black shadows and white highlights, and no
// vignette leave the picture as it was.
VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = aUv;
    gl_Position = uViewProjection * WorldPosition();
}

#else

uniform sampler2D _MainTex;
uniform float _Saturation;
// Around the middle grey.
uniform float _Contrast;
// What black and white become; the tones between follow on each channel.
uniform vec4 _Shadows;
uniform vec4 _Highlights;
// How much darker the corners are.
uniform float _Vignette;

void main() {
    vec3 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
    color = mix(vec3(dot(color, kLuminance)), color, _Saturation);
    color = clamp((color - 0.5) * _Contrast + 0.5, 0.0, 1.0);
    color = mix(_Shadows.rgb, _Highlights.rgb, color);
    vec2 fromCentre = vUv - 0.5;
    color *= 1.0 - _Vignette * 2.0 * dot(fromCentre, fromCentre);
    oColor = vec4(color, 1.0);
}

#endif
