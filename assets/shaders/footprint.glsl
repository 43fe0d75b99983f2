// A translucent colour on the ground, which ends at the horizon.

varying float nearSide;

#ifdef VERTEX
void main() {
    gl_Position = _ObjectToClip * vec4(position, 1.0);
    nearSide = (dot((_ObjectToWorld * vec4(position, 1.0)).xyz, _CameraPosition) - 1.0) * 12.0;
}
#else
uniform vec4 _Color;

void main() {
    pixel = vec4(_Color.rgb, 1.0) * (_Color.a * clamp(nearSide, 0.0, 1.0));
}
#endif
