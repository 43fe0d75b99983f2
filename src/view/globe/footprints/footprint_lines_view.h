#pragma once

#include <memory>
#include <span>
#include <vector>

#include "async/task.h"
#include "engine/scene/component.h"
#include "model/fwd.h"
#include "model/satellites/footprint.h"
#include "view/globe/lines/dpi_dependent_line_width.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/mesh_levels.h"

namespace engine {
class Material;
}

namespace kav::view::orbitalPage::footprints {

struct FootprintLinesViewValues {
    std::shared_ptr<engine::Material> _lineMaterial;
    utils::DpiDependentLineWidth _lineWidth;
};

/// The outline of a footprint at one level of detail, as lines of points on the globe.
struct OutlineLevel {
    int level = 0;
    std::vector<std::vector<engine::Vector3>> lines;
};

/// The outline in every level of detail, finest first, of which only the coarsest is a mesh until it is drawn.
struct OutlineLevels {
    std::vector<OutlineLevel> levels;
    utils::LineMeshBuilder coarsest;
};

/// The outlines of all the polygons of a footprint's first feature, in the LineMesh of its object, at the level of
/// detail that the camera's distance needs (its object's MeshLevels).
class FootprintLinesView final : public engine::Component, private FootprintLinesViewValues {
public:
    using Values = FootprintLinesViewValues;
    explicit FootprintLinesView(Values values = {}) : Values(std::move(values)) {}

    /// Computes the lines on a thread of their own, and shows them from the main one.
    halcyra::async::TaskPtr<> getTask(const model::FootprintPtr& footprint);
    /// Takes the coarsest builder's lists, so that the graphics side alone keeps them once it has drawn them. Each
    /// finer level becomes a mesh only while the camera is near enough to need it.
    void setLinesMesh(OutlineLevels&& levels);

    // For any thread.
    /// In all detail.
    static utils::LineMeshBuilder createLinesMesh(const model::Footprint& footprint);
    static OutlineLevels createLinesMeshes(const model::Footprint& footprint);
    /// The ring on the globe, without the points that no one could tell from the line between their neighbours.
    static std::vector<engine::Vector3> createPolygon(const model::Polygon& polygon);
    static engine::Vector3 createPoint(model::Coordinate coordinate);
    /// The stretches of the lines on the ground, each with the next point on either side.
    static std::vector<std::vector<engine::Vector3>> within(const std::vector<std::vector<engine::Vector3>>& lines,
                                                            const utils::GlobeCap& around);
    static utils::LineMeshBuilder builderOf(const std::vector<std::vector<engine::Vector3>>& lines);

private:
    static std::vector<engine::Vector3> pointsOf(std::span<const model::Coordinate> line);
};

}  // namespace kav::view::orbitalPage::footprints
