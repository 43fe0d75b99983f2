// Fills, sprites, glyphs and raw images. They arrive placed and clipped, with x and y in pixels of the viewport.

varying vec2 at;
varying vec4 tint;

#ifdef VERTEX
layout(location = 5) in vec4 color;

void main() {
    at = uv;
    tint = color;
    gl_Position = vec4(position.xy * 2.0 / _ViewportSize - 1.0, position.z, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    pixel = texture(_MainTex, at) * tint;
}
#endif
