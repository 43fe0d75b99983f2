/*
 * Builds the band mesh for the sky and feeds its shader. setup() hands the mesh to the renderer of
 * its object and writes the constants to the sky material once. After that only the sun's
 * direction and the object's position change, and onAfterLayout() writes them again each time it
 * runs.
 */
#include "view/globe/earth/atmosphere_ring.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace kav::view::orbitalPage::earth {

using engine::PI;
using engine::Vector3;

namespace {

// The inner radius is that of the globe's unit sphere, so the air reaches 2.5 % of the earth's
// radius above the ground.
constexpr float INNER_RADIUS = 1;
constexpr float OUTER_RADIUS = 1.025f;
/// Where the air has its mean density, as a fraction of its height.
constexpr float SCALE_DEPTH = 0.25f;

float fraction(int part, int whole) {
    return engine::inverseLerp(0, static_cast<float>(whole), static_cast<float>(part));
}

}  // namespace

void AtmosphereRing::setup() {
    object().get<engine::MeshRenderer>().setMesh(createMesh());
    setupMaterial();
}

void AtmosphereRing::setupMaterial() {
    // Squared here and again below, this gives one over the fourth power of the wavelength, the
    // law of Rayleigh scattering. With the default colours red 0.8 gives about 2.4 and blue 0.45
    // about 24.4, so blue scatters ten times as strongly.
    const Vector3 squared = _atmoColor * _atmoColor;
    // One over the height of the air, here 1 / 0.025 = 40; divided by the scale depth it gives
    // 160.
    const float scale = 1 / (OUTER_RADIUS - INNER_RADIUS);
    engine::Material& sky = *_skyMaterial;
    sky.setVector("v3InvWavelength", {1.f / (squared * squared), 0});
    sky.setFloat("fOuterRadius", OUTER_RADIUS);
    sky.setFloat("fOuterRadius2", OUTER_RADIUS * OUTER_RADIUS);
    sky.setFloat("fInnerRadius", INNER_RADIUS);
    sky.setFloat("fInnerRadius2", INNER_RADIUS * INNER_RADIUS);
    sky.setFloat("fKrESun", _kr * _ESun);
    sky.setFloat("fKmESun", _km * _ESun);
    sky.setFloat("fKr4PI", _kr * 4 * PI);
    sky.setFloat("fKm4PI", _km * 4 * PI);
    sky.setFloat("fScale", scale);
    sky.setFloat("fScaleDepth", SCALE_DEPTH);
    sky.setFloat("fScaleOverScaleDepth", scale / SCALE_DEPTH);
    sky.setFloat("fHdrExposure", _hdrExposure);
    sky.setFloat("g", _g);
    sky.setFloat("g2", _g * _g);
}

void AtmosphereRing::onAfterLayout() {
    // The shader gets the direction opposite to the sun object's forward axis, so the sun's
    // rotation counts and its place does not.
    _skyMaterial->setVector("v3LightPos", {-_sun->transform().forward(), 0});
    _skyMaterial->setVector("v3Translate", {transform().localPosition(), 0});
}

std::shared_ptr<engine::Mesh> AtmosphereRing::createMesh() const {
    std::vector<Vector3> vertices;
    // Both loops include their end, since n segments need n + 1 points. The last point of a row
    // repeats the place of the first, at turns of -PI and PI, so that the triangles below need no
    // wrapping.
    for (int i = 0; i <= _distanceSectorCount; ++i) {
        const float elevation =
            engine::lerp(_startRadius, _endRadius, fraction(i, _distanceSectorCount)) * engine::DEGREES_TO_RADIANS;
        for (int j = 0; j <= _radialSectorCount; ++j) {
            const float turn = 2 * PI * fraction(j, _radialSectorCount) - PI;
            vertices.emplace_back(std::cos(turn) * std::cos(elevation), std::sin(turn) * std::cos(elevation),
                                  std::sin(elevation));
        }
    }

    std::vector<int> triangles;
    for (int i = 0; i < _distanceSectorCount; ++i)
        for (int j = 0; j < _radialSectorCount; ++j) {
            // A row holds _radialSectorCount + 1 points. With 4 segments around, j = 1 and i = 1
            // give inner 6 and outer 11, hence the triangles 6, 7, 12 and 6, 12, 11.
            const int inner = j + (_radialSectorCount + 1) * i;
            const int outer = inner + _radialSectorCount + 1;
            triangles.insert(triangles.end(), {inner, inner + 1, outer + 1, inner, outer + 1, outer});
        }

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace kav::view::orbitalPage::earth
