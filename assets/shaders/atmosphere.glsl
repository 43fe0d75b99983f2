// The air beyond the earth's limb: sunlight scattered in a thin shell, after O'Neil (GPU Gems 2, chapter 16), and a
// wide faint glow. The ring is laid round the limb as the camera sees it, each of its circles at 1 / cos(elevation)
// times the limb's radius. It is drawn first and opaque, which is far cheaper than blending.

varying vec3 sky;

#ifdef VERTEX
uniform vec3 v3Translate;
uniform vec3 v3LightPos;
uniform vec3 v3InvWavelength;
uniform float fOuterRadius2, fInnerRadius, fInnerRadius2;
uniform float fKrESun, fKmESun, fKr4PI, fKm4PI;
uniform float fScale, fScaleDepth, fScaleOverScaleDepth;
uniform float fHdrExposure, g, g2;

uniform vec4 _SpaceColor;
uniform vec4 _LimbColor;
uniform vec4 _GlowColor;
uniform float _GlowEnd;  // In radii of the limb.

const int SAMPLES = 3;
const float OVERLAP = 0.997;  // The ring starts under the earth, whose outline is a polygon.

// The air on the way to space along a ray with that cosine to the vertical.
float opticalDepth(float cosine) {
    float x = 1.0 - max(cosine, -0.2);
    return fScaleDepth * exp(-0.00287 + x * (0.459 + x * (3.83 + x * (-6.80 + x * 5.25))));
}

// Along a ray that passes the earth at `nearest`.
vec3 scattered(vec3 nearest, vec3 ray) {
    float halfChord = sqrt(max(fOuterRadius2 - dot(nearest, nearest), 0.0));
    float stride = 2.0 * halfChord / float(SAMPLES);
    vec3 extinction = v3InvWavelength * fKr4PI + fKm4PI;
    vec3 gathered = vec3(0.0);
    float passed = 0.0;
    for (int i = 0; i < SAMPLES; ++i) {
        vec3 point = nearest + ray * (stride * (float(i) + 0.5) - halfChord);
        float height = length(point);
        float density = exp(fScaleOverScaleDepth * min(fInnerRadius - height, 0.0));
        float amount = density * stride * fScale;
        float sunward = density * opticalDepth(dot(v3LightPos, point) / height);
        gathered += amount * exp(-(passed + amount * 0.5 + sunward) * extinction);
        passed += amount;
    }
    float cosine = -dot(v3LightPos, ray);
    float rayleigh = 0.75 * (1.0 + cosine * cosine);
    float mie = 1.5 * (1.0 - g2) / (2.0 + g2) * (1.0 + cosine * cosine) / pow(1.0 + g2 - 2.0 * g * cosine, 1.5);
    return 1.0 - exp(-fHdrExposure * gathered * (v3InvWavelength * fKrESun * rayleigh + fKmESun * mie));
}

void main() {
    vec3 camera = _CameraPosition - v3Translate;
    vec3 right = normalize(cross(camera, vec3(0.0, 1.0, 0.0)));
    vec3 up = normalize(cross(right, camera));
    float spread = 1.0 / length(position.xy);
    vec3 outwards = (right * position.x + up * position.y) * spread;

    float inset = fInnerRadius2 / dot(camera, camera);
    vec3 toLimb = outwards * fInnerRadius * sqrt(1.0 - inset);
    vec3 point = camera * inset + toLimb * spread * OVERLAP;
    gl_Position = _WorldToClip * vec4(point + v3Translate, 1.0);

    float beyond = max(spread * OVERLAP - 1.0, 0.0);
    float brightness = mix(0.4, 1.0, smoothstep(-0.7, 0.15, dot(camera * inset + toLimb, v3LightPos)));
    float wide = max(1.0 - beyond / (_GlowEnd * OVERLAP - 1.0), 0.0);
    float glow = 0.085 * wide * wide + 0.24 * exp(-beyond * 32.0);

    vec3 ray = normalize(point - camera);
    vec3 color = _SpaceColor.rgb + _GlowColor.rgb * glow * brightness + scattered(camera - ray * dot(camera, ray), ray);
    sky = mix(color, _LimbColor.rgb * brightness, exp(-beyond * 190.0));
}
#else
void main() {
    // Less than one level of noise hides the steps of so dark a gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(sky + noise * (0.9 / 255.0), 1.0);
}
#endif
