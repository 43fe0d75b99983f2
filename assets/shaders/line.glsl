// Segments widened to _Width pixels, with smooth edges. The globe hides them by geometry, not by a depth buffer, so a
// line on the ground never fights with it. With a _Duration, each segment draws itself on from _StartTime.

uniform float _Width;
uniform float _OnGround;  // 1 for lines that lie on the globe, whose hidden part is then cut off before it is filled.

varying vec3 world;
varying vec2 stroke;  // The fraction of the way along; pixels across, times w.

#ifdef VERTEX
void main() {
    vec4 point = _ObjectToClip * vec4(position, 1.0);
    vec4 axis = _ObjectToClip * vec4(normal, 0.0);
    // Holds for a point behind the camera too.
    vec2 along = (axis.xy * point.w - point.xy * axis.w) * _ViewportSize;
    along /= max(length(along), 1e-6);

    stroke = vec2(uv.x, (0.5 - uv.y) * (_Width + 1.0) * point.w);
    world = (_ObjectToWorld * vec4(position, 1.0)).xyz;
    gl_Position = point + vec4(vec2(-along.y, along.x) * stroke.y * 2.0 / _ViewportSize, 0.0, 0.0);
    // Lines test no depth, so on the ground their depth may carry the horizon: past the far plane where `world` has
    // gone below it, and `clearOfGlobe` would have painted nothing. Being linear in the position, the cut falls on
    // the same pixels; and the near plane stays out of reach, as the camera looks at the globe.
    if (_OnGround > 0.0) gl_Position.z = gl_Position.w - 0.5 * (dot(world, _CameraPosition) - 1.0);
}
#else
uniform vec4 _Color;
uniform float _StartTime;
uniform float _Duration;

// 0 for what lies both beyond the horizon and within the globe's outline.
float clearOfGlobe() {
    vec3 ray = world - _CameraPosition;
    float approach = dot(ray, _CameraPosition);
    float passing = dot(_CameraPosition, _CameraPosition) - approach * approach / dot(ray, ray);
    return clamp(max((dot(world, _CameraPosition) - 1.0) * 12.0, (passing - 1.0) * 60.0), 0.0, 1.0);
}

void main() {
    float coverage = clamp((_Width + 1.0) * 0.5 - abs(stroke.y * gl_FragCoord.w), 0.0, 1.0);
    float drawn = _Duration > 0.0 ? step(stroke.x * _Duration, _Time - _StartTime) : 1.0;
    pixel = vec4(_Color.rgb, 1.0) * (_Color.a * coverage * drawn * clearOfGlobe());
}
#endif
