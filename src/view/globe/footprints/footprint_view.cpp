/*
 * Builds one footprint in the background and fades it in and out on the globe. setup queues a
 * chain of tasks that makes the outline, then the surfaces, then shows both; the heavy work runs
 * on threads of its own and the scene is changed by the hand-offs to the UI thread. _building and
 * _removed settle who ends the object's life: a removal during the build only sets a mark, which
 * the later steps heed and endBuild acts on.
 */
#include "view/globe/footprints/footprint_view.h"

#include "async/run_on_ui_thread.h"
#include "async/sequential_task.h"
#include "engine/render/material.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/logging/logger.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "view/globe/footprints/footprint_fade_manager.h"
#include "view/globe/footprints/footprint_lines_view.h"

namespace kav::view::orbitalPage::footprints {

using namespace halcyra::async;
using common::EarthModelConfig;
using engine::MeshRenderer;
using model::FootprintBand;
using murvane::engine::utils::SceneObjectUtils;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<FootprintView>();

}  // namespace

void FootprintView::setup(model::FootprintPtr footprint, FootprintBand band, const EarthModelConfig& earthModelConfig,
                          const std::string& footprintName, services::task::TaskExecutorService& taskExecutorService) {
    object().setName(footprintName);
    setFootprint(std::move(footprint));
    object().get<MeshRenderer>().setEnabled(false);
    _surfacesColor = getColor(band);

    // Needs the footprint set above. A footprint without a feature, or with too large a coverage,
    // throws from here in the caller's thread, before anything is queued or _building is set.
    const TaskPtr<> build = createBuildTask(earthModelConfig);
    build->success.add(this, &FootprintView::endBuild);
    build->failure.add(this, &FootprintView::endBuild);
    // Set before the task is handed over, so that it cannot overwrite the false that endBuild
    // leaves.
    _building = true;
    taskExecutorService.execute(build, footprintName);
}

engine::Color FootprintView::getColor(FootprintBand band) const {
    switch (band) {
        case FootprintBand::C: return _C_bandColor;
        case FootprintBand::KU: return _KU_bandColor;
        case FootprintBand::KA: return _KA_bandColor;
        default: return _defaultBandColor;
    }
}

void FootprintView::hideAndDestroy() {
    // From here on, setSurfaceMeshes and showFootprint return without doing anything.
    _removed = true;
    // The build's hand-offs are routines of this object: were it to go first, the queue would wait for ever.
    if (_building) return;
    // A fade-in that is still there must stop, or it would work on the same renderers as the
    // fade-out.
    if (auto* fadeIn = object().find<FootprintFadeManager>()) fadeIn->setEnabled(false);
    object().add<FootprintFadeManager>().setupFadeOut(_fadeDuration, object().findAllInChildren<MeshRenderer>());
}

TaskPtr<> FootprintView::createBuildTask(const EarthModelConfig& earthModelConfig) {
    const auto outline = object().get<FootprintLinesView>().getTask(_footprint);
    const auto surfaces = RunOnUIThreadHelper::continueOnUIThreadWith(
        std::make_shared<SequentialTask<SurfaceLevels>>(createSurfaceTasks(earthModelConfig)), *this,
        [this](const std::vector<SurfaceLevels>& builders) { setSurfaceMeshes(builders); });
    // showFootprint comes last because its fade-in collects the renderers of the children that
    // setSurfaceMeshes creates.
    return Tasks::continueWith(Tasks::continueWithTask(outline, [surfaces] { return surfaces; }),
                               [this] { showFootprint(); });
}

std::vector<FootprintView::SurfaceTask> FootprintView::createSurfaceTasks(
    const EarthModelConfig& earthModelConfig) const {
    std::vector<SurfaceTask> tasks;
    for (const model::Polygon* polygon : mainCoverageOf(core::required(_footprint, "The footprint")))
        tasks.push_back(createSurfaceTask(earthModelConfig, *polygon));
    return tasks;
}

FootprintView::SurfaceTask FootprintView::createSurfaceTask(const EarthModelConfig& earthModelConfig,
                                                            const model::Polygon& polygon) const {
    // Points at the polygon but shares ownership of the whole footprint, so that the worker can
    // read the polygon without a copy, even if this view has let go of the footprint by then.
    const std::shared_ptr<const model::Polygon> kept(_footprint, &polygon);
    return std::make_shared<ThreadedTask<SurfaceLevels>>(
        [earthModelConfig, kept] { return createSurfaceMeshBuilder(earthModelConfig, *kept); });
}

SurfaceLevels FootprintView::createSurfaceMeshBuilder(const EarthModelConfig& earthModelConfig,
                                                      const model::Polygon& polygon) {
    return FootprintSurface::buildLevels(polygon, earthModelConfig.level(), earthModelConfig.tesselationCount());
}

void FootprintView::setSurfaceMeshes(const std::vector<SurfaceLevels>& meshBuilders) {
    if (_removed) return;
    for (size_t i = 0; i < meshBuilders.size(); ++i) {
        auto& surface = SceneObjectUtils::instanciateChild(_footPrintSurfaceTemplate, object());
        surface.object().setName("surface " + std::to_string(i));
        surface.setup(meshBuilders[i], _surfacesColor);
    }
}

void FootprintView::showFootprint() {
    if (_removed) return;
    auto& outline = object().get<MeshRenderer>();
    // Takes the band's red, green and blue but keeps the alpha of the outline's own material.
    outline.material()->setColor(_surfacesColor.withAlpha(outline.material()->color().a));
    outline.setEnabled(true);
    object().setActive(true);
    logger.Debug("Footprint created {0}", object().name());
    object().add<FootprintFadeManager>().setupFadeIn(_fadeDuration, object().findAllInChildren<MeshRenderer>());
}

void FootprintView::endBuild() {
    _building = false;
    // Carries out a removal that hideAndDestroy put off, at once and without a fade-out. It is
    // reached after a failed build too, as setup adds it to both outcomes.
    if (_removed) engine::destroy(object());
}

}  // namespace kav::view::orbitalPage::footprints
