// Three colours by the height of the view above the horizon. The camera gives the corners of its picture, from -1 to 1.
VARYING vec3 vDirection;

#ifdef VERTEX

void main() {
    mat4 toWorld = inverse(uViewProjection);
    vec4 near = toWorld * vec4(aPosition.xy, -1.0, 1.0);
    vec4 further = toWorld * vec4(aPosition.xy, 0.9, 1.0);
    vDirection = further.xyz / further.w - near.xyz / near.w;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else

uniform vec4 _Horizon;
uniform vec4 _Middle;
uniform vec4 _Zenith;
// The sines of the three angles at which those colours are pure.
uniform vec3 _Heights;

const vec3 kUsualHeights = vec3(0.08, 0.24, 0.42);

void main() {
    vec3 heights = _Heights.z > 0.0 ? _Heights : kUsualHeights;
    vec2 steps = clamp((normalize(vDirection).y - heights.xy) / (heights.yz - heights.xy), 0.0, 1.0);
    oColor = vec4(mix(mix(_Horizon.rgb, _Middle.rgb, steps.x), _Zenith.rgb, steps.y), 1.0);
}

#endif
