#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "model/common/coordinate.h"

namespace engine {
class Material;
}

namespace kav::view::links {

struct OrbitalLinkValues {
    float AltitudeRatio = 0.1f;  ///< The satellite's height, in globe radii.
    float LineWidth = 10;        ///< In pixels.
    int Steps = 2;
    std::shared_ptr<engine::Material> LineMaterial;
    float animationDuration = 1;  ///< Of both lines together.
};

/// A link as two straight lines that draw themselves on: up to a satellite over the equator, then down again.
/// Its object stands at the globe's centre, and has no other children.
class OrbitalLink final : public engine::Component, public OrbitalLinkValues {
public:
    using Values = OrbitalLinkValues;
    explicit OrbitalLink(Values values = {}) : Values(std::move(values)) {}

    /// Replaces the lines. `satelliteOrbitalPosition` is a signed longitude.
    void Build(model::Coordinate startCoordinates, model::Coordinate endCoordinates, float satelliteOrbitalPosition);
    void Clean();

private:
    void buildLine(const engine::Vector3& start, const engine::Vector3& end, float animationDelay);
};

}  // namespace kav::view::links
