// One colour all over.

#ifdef VERTEX
void main() {
    gl_Position = _ObjectToClip * vec4(position, 1.0);
}
#else
uniform vec4 _Color;

void main() {
    pixel = vec4(_Color.rgb * _Color.a, _Color.a);
}
#endif
