// Rings that ripple outwards from something that is waiting to be tapped.
VARYING vec2 vFromCentre;

#ifdef VERTEX

uniform float _EnableBlink;

void main() {
    vFromCentre = aUv * 2.0 - 1.0;
    gl_Position = uViewProjection * WorldPosition() * _EnableBlink;
}

#else

uniform vec4 _Color;

float Ripple(float age) {
    float radius = mix(0.45, 0.92, age);
    float ring = 1.0 - smoothstep(0.03, 0.05, abs(length(vFromCentre) - radius));
    return ring * smoothstep(0.0, 0.15, age) * (1.0 - smoothstep(0.5, 1.0, age));
}

void main() {
    float beat = uTime * 0.5;
    oColor = vec4(_Color.rgb, max(Ripple(fract(beat)), Ripple(fract(beat + 0.5))));
}

#endif
