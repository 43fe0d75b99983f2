// The frost behind the panels. Pass 0 shrinks the picture. Passes 1 and 2 blur it along y and x; 3 and 4 do the same
// with fewer samples.

uniform sampler2D _MainTex;
uniform vec4 _Parameter;  // x: half the distance between two samples, in texels of the small picture.

varying vec2 place;

#ifdef VERTEX
void main() {
    place = uv;
    gl_Position = vec4(position, 1.0);
}
#else
vec3 pairAt(vec2 offset) {
    return texture(_MainTex, place + offset).rgb + texture(_MainTex, place - offset).rgb;
}

void main() {
#if PASS == 0
    vec2 quarter = 0.25 / _ViewportSize;
    vec3 color = 0.25 * (pairAt(quarter) + pairAt(vec2(quarter.x, -quarter.y)));
#else
    vec2 stride = 2.0 * _Parameter.x / _ViewportSize * (PASS % 2 == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    vec3 middle = texture(_MainTex, place).rgb;
#if PASS <= 2
    vec3 color = 0.24 * middle + 0.2 * pairAt(stride) + 0.125 * pairAt(2.0 * stride) + 0.055 * pairAt(3.0 * stride);
#else
    vec3 color = 0.3 * middle + 0.24 * pairAt(1.3 * stride) + 0.11 * pairAt(2.6 * stride);
#endif
#endif
    pixel = vec4(color, 1.0);
}
#endif
