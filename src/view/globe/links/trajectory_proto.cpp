/*
 * Builds an arched ribbon between two coordinates once, at creation, and on every frame moves a
 * sprite to where the arc's midpoint appears on the canvas.
 */
#include "view/globe/links/trajectory_proto.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/line_meshes.h"

namespace kav::view {

void TrajectoryProto::onCreated() {
    std::vector<engine::Vector3> points;
    // The ratios include both ends: five steps give 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < Steps; ++i)
        points.push_back(pointAt(engine::inverseLerp(0, static_cast<float>(Steps - 1), static_cast<float>(i))));
    utils::StripMeshBuilder builder;
    builder.addPoints(points, StripWidth);
    object().get<utils::StripMesh>().setup(builder, StripMaterial);
}

void TrajectoryProto::onFrame() {
    const engine::Vector2 top(engine::Camera::main().worldToViewportPoint(pointAt(0.5f)));
    // Viewport values are measured from a corner, the sprite from the middle: 0.75 on a canvas
    // 1000 wide becomes 250.
    SatelliteSprite->setAnchoredPosition((top - 0.5f) * UICanvas->rect().size());
}

engine::Vector3 TrajectoryProto::pointAt(float ratio) const {
    const model::Coordinate below = model::Coordinate::lerp(CoordStart, CoordEnd, ratio);
    // The sine is 0 at both ends and 1 halfway, so with an altitude ratio of 0.1 the arc peaks at
    // 1.1 times the surface point.
    return utils::CoordinateToWorldConverter::createPoint(below) * (1 + std::sin(ratio * engine::PI) * altitudeRatio);
}

}  // namespace kav::view
