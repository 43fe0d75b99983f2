// A tile of the earth: sunlit relief, glinting water, and the haze that thickens towards the limb. All that changes
// slowly is worked out for each vertex.

varying vec4 place;  // Where in the colour and in the relief pictures.
varying vec2 mirror; // The slope at which water would mirror the sun.
varying vec3 light;  // What a slope adds to the east and to the north; that on level ground.
varying vec2 air;    // The depth inside the limb; the air's brightness.

uniform sampler2D _MainTex;
uniform sampler2D _Normals;  // The slope to the east and to the north, and then white for water.

#ifdef VERTEX
// The centres of a tile's outermost texels lie on its edge.
vec2 fitted(sampler2D tile) {
    vec2 texel = 1.0 / vec2(textureSize(tile, 0));
    return uv + (0.5 - uv) * texel;
}

void main() {
    gl_Position = _ObjectToClip * vec4(position, 1.0);

    vec3 up = mat3(_ObjectToWorld) * normal;
    vec3 east = mat3(_ObjectToWorld) * tangent.xyz;
    mat3 ground = mat3(east, cross(east, up), up);
    vec3 sun = _LightDirection * ground;
    // From close by the ground is dimmer, so that white names and borders stand out on sand and snow.
    float exposure = mix(0.76, 1.0, smoothstep(1.2, 2.2, length(_CameraPosition)));
    light = vec3(sun.xy * 1.1, max(0.38 + 0.72 * sun.z, 0.2)) * exposure;

    vec3 toCamera = normalize(_CameraPosition - up);
    float facing = dot(up, toCamera);
    // Being straight in `uv`, the places are the same whether worked out here or for each pixel.
    place = vec4(fitted(_MainTex), fitted(_Normals));
    mirror = (normalize(toCamera + _LightDirection) * ground).xy;
    // The square of `facing` grows evenly on the screen from the limb inwards.
    air = vec2(facing * facing, mix(0.4, 1.0, smoothstep(-0.7, 0.15, sun.z)));
}
#else
uniform vec4 _TintColor;
uniform vec4 _LimbColor;  // The atmosphere starts with it too, so no edge shows.

const vec3 DEEP_WATER = vec3(0.010, 0.042, 0.085);
const vec3 GLINT = vec3(0.10, 0.15, 0.19);
const vec3 HAZE = vec3(0.09, 0.25, 0.58);

void main() {
    vec3 ground = texture(_MainTex, place.xy, -0.8).rgb;
    vec3 relief = texture(_Normals, place.zw).rgb;
    vec2 slope = relief.xy * 2.0 - 1.0;
    float water = relief.z;

    float glint = max(1.0 - 5.0 * dot(mirror, mirror), 0.0);
    vec3 color = (ground + DEEP_WATER * water) * (light.z + dot(slope, light.xy));
    color += GLINT * (water * glint * glint * glint);
    color = mix(color, _TintColor.rgb, _TintColor.a);

    float haze = max(1.0 - air.x * 2.2, 0.0);
    float rim = max(1.0 - air.x * 28.0, 0.0);
    color = mix(color, HAZE * air.y, haze * haze * haze * 0.62);
    pixel = vec4(mix(color, _LimbColor.rgb * air.y, rim * rim), 1.0);
}
#endif
