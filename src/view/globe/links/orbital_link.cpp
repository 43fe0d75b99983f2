/*
 * Draws a link as two straight lines, from the start to the satellite and from there to the end,
 * each on a child object of its own. The timing is written into each line's material once, and the
 * shader does the rest.
 */
#include "view/globe/links/orbital_link.h"

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/line_meshes.h"

namespace kav::view::links {

using engine::Vector3;
using utils::CoordinateToWorldConverter;

void OrbitalLink::Build(model::Coordinate startCoordinates, model::Coordinate endCoordinates,
                        float satelliteOrbitalPosition) {
    // Removes the lines of the link before, so building again replaces them.
    Clean();
    const Vector3 satellite =
        CoordinateToWorldConverter::createPoint(satelliteOrbitalPosition, 0) * (1 + AltitudeRatio);
    buildLine(CoordinateToWorldConverter::createPoint(startCoordinates), satellite, 0);
    // Starts as the first line ends: with a duration of 4, they run from 0 to 2 and from 2 to 4.
    buildLine(satellite, CoordinateToWorldConverter::createPoint(endCoordinates), animationDuration / 2);
}

void OrbitalLink::Clean() {
    murvane::engine::utils::SceneObjectUtils::removeAllChildren(object());
}

void OrbitalLink::buildLine(const Vector3& start, const Vector3& end, float animationDelay) {
    const float duration = animationDuration / 2;
    const double startTime = engine::gameTime() + animationDelay;
    // A copy for each line, as the two differ in start time.
    const auto material = core::required(LineMaterial, "The link's material").copy();
    material->setFloat("_Duration", duration);
    material->setFloat("_StartTime", static_cast<float>(startTime));
    material->animateUntil(startTime + duration);

    // The shader draws each segment on by itself, so a single one spans the whole way.
    std::vector<Vector3> points(std::max(Steps, 0), start);
    // With 4 steps the points are start, start, start, end, so only the last segment has any
    // length. Below 2 steps there is no segment at all.
    if (Steps > 1) points.back() = end;
    utils::LineMeshBuilder builder;
    builder.addPoints(points);
    object().addChild("Line").add<utils::LineMesh>().setup(builder, material, LineWidth);
}

}  // namespace kav::view::links
