// A tile of the earth: sunlit relief, glinting water, and the haze that thickens towards the limb. All that changes
// slowly is worked out for each vertex.

varying vec2 place;    // From 0 to 1 across the tile.
varying vec3 sun;      // Towards the sun: east, north and up.
varying vec3 air;      // Depth inside the limb, brightness of the air, glint.

#ifdef VERTEX
void main() {
    gl_Position = _ObjectToClip * vec4(position, 1.0);
    place = uv;

    vec3 up = mat3(_ObjectToWorld) * normal;
    vec3 east = mat3(_ObjectToWorld) * tangent.xyz;
    vec3 north = cross(east, up);
    sun = _LightDirection * mat3(east, north, up);

    vec3 toCamera = normalize(_CameraPosition - up);
    float facing = dot(up, toCamera);
    float mirroring = max(dot(up, normalize(toCamera + _LightDirection)), 0.0);
    // The square of `facing` grows evenly on the screen from the limb inwards.
    air = vec3(facing * facing, mix(0.4, 1.0, smoothstep(-0.7, 0.15, sun.z)), pow(mirroring, 36.0));
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Normals;
uniform sampler2D _SpecMap;  // White for water.
uniform vec4 _TintColor;
uniform vec4 _LimbColor;  // The atmosphere starts with it too, so no edge shows.

const vec3 DEEP_WATER = vec3(0.012, 0.045, 0.115);
const vec3 GLINT = vec3(0.10, 0.17, 0.24);
const vec3 HAZE = vec3(0.09, 0.25, 0.58);

// The centres of a tile's outermost texels lie on its edge.
vec2 fitted(sampler2D tile) {
    vec2 texel = 1.0 / vec2(textureSize(tile, 0));
    return place + (0.5 - place) * texel;
}

void main() {
    vec3 ground = texture(_MainTex, fitted(_MainTex), -0.8).rgb;
    vec2 coarse = fitted(_Normals);
    vec2 slope = texture(_Normals, coarse).xy * 2.0 - 1.0;
    float water = texture(_SpecMap, coarse).r;

    float light = clamp(0.42 + 0.72 * sun.z + 0.9 * dot(slope, sun.xy), 0.16, 1.25);
    vec3 color = (ground + DEEP_WATER * water) * light + GLINT * (water * air.z);
    color = mix(color, _TintColor.rgb, _TintColor.a);

    float haze = max(1.0 - air.x * 2.2, 0.0);
    float rim = max(1.0 - air.x * 17.0, 0.0);
    color = mix(color, HAZE * air.y, haze * haze * haze * 0.62);
    pixel = vec4(mix(color, _LimbColor.rgb * air.y, rim * rim), 1.0);
}
#endif
