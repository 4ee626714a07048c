// Stretches, twists and bends a flat arrow whose tip is at y = 2.
VARYING vec4 vTint;

#ifdef VERTEX

uniform vec4 _Color;
uniform float _Bend;
uniform float _Bow;
uniform float _Twirl;
uniform float _Width;
uniform float _Length;
uniform float _Opacity;

void main() {
    float along = aPosition.y / 2.0;
    float twist = _Twirl * along;
    vec3 position = vec3(aPosition.x * cos(twist), aPosition.y * (0.5 + _Length), aPosition.z + aPosition.x * sin(twist));
    position.xz += vec2(-_Bend / _Width, 2.0 * _Bow) * _Length * along * along;
    vTint = aTint * _Color * vec4(1.0, 1.0, 1.0, _Opacity);
    gl_Position = uViewProjection * uModel * vec4(position, 1.0);
}

#else

void main() {
    oColor = vTint;
}

#endif
