// Writes a picture's shape into the green of a wall's live picture, where it leaves the brush's red alone.
VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = aUv;
    gl_Position = uViewProjection * WorldPosition();
}

#else

uniform sampler2D _MainTex;

void main() {
    oColor = vec4(0.0, Sample(_MainTex, vUv).a, 0.0, 0.0);
}

#endif
