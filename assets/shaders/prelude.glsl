// Goes before every shader. What a shader does not use costs nothing.

precision highp float;

uniform mat4 _ObjectToWorld;
uniform mat4 _ObjectToClip;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;  // In the world.
uniform vec3 _LightDirection;  // In the world, towards the light.
uniform vec2 _ViewportSize;    // In pixels; in a post effect, the destination's.
uniform float _Time;           // Game seconds. See Material::animateUntil.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 tangent;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 uv2;
#define varying out
#else
out vec4 pixel;  // The colour multiplied by the alpha.
#define varying in
#endif
