#pragma once

#include <memory>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace kav::view::orbitalPage::earth {

struct AtmosphereRingValues {
    int _radialSectorCount = 0;    ///< Segments around the ring.
    int _distanceSectorCount = 0;  ///< Segments across it.
    float _startRadius = 0;        ///< Its edges, as degrees of elevation on the unit sphere.
    float _endRadius = 0;
    engine::Handle<engine::SceneObject> _sun;
    std::shared_ptr<engine::Material> _skyMaterial;
    float _hdrExposure = 0.6f;
    engine::Vector3 _atmoColor{0.8f, 0.7f, 0.45f};  ///< The wavelengths of red, green and blue.
    float _ESun = 20;                               ///< The sun's brightness.
    float _kr = 0.0025f;                            ///< Rayleigh scattering.
    float _km = 0.001f;                             ///< Mie scattering.
    float _g = -0.99f;                              ///< The asymmetry of Mie scattering.
};

/// The air round the earth: a band of the unit sphere about the z axis, which its shader lays round the limb, and the
/// values of O'Neil's scattering model for that shader. Its object has a mesh renderer with the sky material.
class AtmosphereRing final : public engine::Component, private AtmosphereRingValues {
public:
    using Values = AtmosphereRingValues;
    explicit AtmosphereRing(Values values = {}) : Values(std::move(values)) {}

    void setup();
    void setupMaterial();

private:
    /// Late in the frame, since the sun may ride with the camera.
    void onAfterLayout() override;
    std::shared_ptr<engine::Mesh> createMesh() const;
};

}  // namespace kav::view::orbitalPage::earth
