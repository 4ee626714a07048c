// Three colours by the height of the view above the horizon. The camera gives the corners of its picture, from -1 to 1,
// as a fine grid: the colour is worked out at its corners, so that filling the sky costs a software device little.
VARYING vec3 vColor;

#ifdef VERTEX

uniform vec4 _Horizon;
uniform vec4 _Middle;
uniform vec4 _Zenith;
// The sines of the three angles at which those colours are pure.
uniform vec3 _Heights;

const vec3 kUsualHeights = vec3(0.08, 0.24, 0.42);

void main() {
    mat4 toWorld = inverse(uViewProjection);
    vec4 near = toWorld * vec4(aPosition.xy, -1.0, 1.0);
    vec4 further = toWorld * vec4(aPosition.xy, 0.9, 1.0);
    vec3 direction = further.xyz / further.w - near.xyz / near.w;
    vec3 heights = _Heights.z > 0.0 ? _Heights : kUsualHeights;
    vec2 steps = clamp((normalize(direction).y - heights.xy) / (heights.yz - heights.xy), 0.0, 1.0);
    vColor = mix(mix(_Horizon.rgb, _Middle.rgb, steps.x), _Zenith.rgb, steps.y);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else

void main() {
    oColor = vec4(vColor, 1.0);
}

#endif
