#pragma once

#include <string>
#include <vector>

#include "async/task.h"
#include "engine/scene/template.h"
#include "model/satellites/footprint_info.h"
#include "services/fwd.h"
#include "view/globe/earth_model_config.h"
#include "view/globe/footprints/footprint_surface.h"

namespace kav::view::orbitalPage::footprints {

struct FootprintViewValues {
    engine::Template<FootprintSurface> _footPrintSurfaceTemplate;
    // The alpha is the surfaces'; the outline takes the colour alone.
    engine::Color _C_bandColor;
    engine::Color _KU_bandColor;
    engine::Color _KA_bandColor;
    engine::Color _defaultBandColor;
    float _fadeDuration = 0.5f;
};

/// One footprint on the globe in its band's colour: every contour as a line, and the main coverage filled. It builds
/// its meshes on worker threads and fades in when all are there.
/// Its object also has a FootprintLinesView, a LineMesh and a mesh renderer, and stays active.
class FootprintView final : public engine::Component, private FootprintViewValues {
public:
    using Values = FootprintViewValues;
    explicit FootprintView(Values values = {}) : Values(std::move(values)) {}

    /// Queues the build. Throws when the footprint lacks a feature, or a polygon that it lists as its main coverage.
    void setup(model::FootprintPtr footprint, model::FootprintBand band,
               const common::EarthModelConfig& earthModelConfig, const std::string& footprintName,
               services::task::TaskExecutorService& taskExecutorService);

    const model::FootprintPtr& footprint() const { return _footprint; }
    void setFootprint(model::FootprintPtr footprint) { _footprint = std::move(footprint); }

    engine::Color getColor(model::FootprintBand band) const;

    /// A view that is still building is never shown, and goes when the build has ended.
    void hideAndDestroy();

private:
    using SurfaceTask = halcyra::async::TaskPtr<SurfaceLevels>;

    halcyra::async::TaskPtr<> createBuildTask(const common::EarthModelConfig& earthModelConfig);
    std::vector<SurfaceTask> createSurfaceTasks(const common::EarthModelConfig& earthModelConfig) const;
    SurfaceTask createSurfaceTask(const common::EarthModelConfig& earthModelConfig,
                                  const model::Polygon& polygon) const;
    static SurfaceLevels createSurfaceMeshBuilder(const common::EarthModelConfig& earthModelConfig,
                                                  const model::Polygon& polygon);
    void setSurfaceMeshes(const std::vector<SurfaceLevels>& meshBuilders);
    void showFootprint();
    void endBuild();

    model::FootprintPtr _footprint;
    engine::Color _surfacesColor;
    bool _building = false;
    bool _removed = false;
};

}  // namespace kav::view::orbitalPage::footprints
