#pragma once

// Not used by the application; kept for drawing a link as an arc over the globe.

#include <memory>

#include "engine/scene/component.h"
#include "model/common/coordinate.h"

namespace engine {
class Canvas;
class Material;
}  // namespace engine

namespace kav::view {

struct TrajectoryProtoValues {
    model::Coordinate CoordStart{-73.93524f, 44.55741f};
    model::Coordinate CoordEnd{-0.580816f, 44.83615f};
    std::shared_ptr<engine::Material> StripMaterial;
    float StripWidth = 0;  ///< In globe radii.
    int Steps = 0;
    float altitudeRatio = 0.1f;
    engine::Handle<engine::Canvas> UICanvas;
    engine::Handle<engine::RectTransform> SatelliteSprite;
};

/// A prototype: a ribbon that arches from one place to another, with a sprite at its top. Its object has a StripMesh.
class TrajectoryProto final : public engine::Component, public TrajectoryProtoValues {
public:
    using Values = TrajectoryProtoValues;
    explicit TrajectoryProto(Values values = {}) : Values(std::move(values)) {}

private:
    void onCreated() override;
    void onFrame() override;
    engine::Vector3 pointAt(float ratio) const;
};

}  // namespace kav::view
