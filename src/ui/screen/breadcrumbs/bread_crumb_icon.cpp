/*
 * Places one breadcrumb in its row, fades it in and out as it gains and loses a satellite, and
 * passes a click on as a selection. An icon without a satellite counts as hidden: _satellite
 * decides whether setSatellite() fades in, whether hide() has anything to do and whether a click
 * is heeded.
 */
#include "ui/screen/breadcrumbs/bread_crumb_icon.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "model/satellites/satellite.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/selection/selection_service.h"

namespace kav::ui::screen::breadCrumbsPanel {

void BreadCrumbIcon::setup(int index, float transitionDuration,
                           std::shared_ptr<services::selectionService::SelectionService> selectionService,
                           std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _transitionDuration = transitionDuration;
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);

    engine::Vector3 position = transform().localPosition();
    // With a width of 120, the icon of index 2 stands at x = 240; y and z are kept.
    position.x = width * static_cast<float>(index);
    transform().setLocalPosition(position);
}

void BreadCrumbIcon::setSatellite(model::SatellitePtr satellite) {
    _label->setText(satellite->title.value_or(""));
    object().setActive(true);
    // An icon that already shows a satellite only changes its label. One that is still fading out
    // has none, so it starts again from 0.
    if (!_satellite) {
        // Without this, a fade-out under way would switch the object off when it completes.
        _fade.kill();
        _canvasGroup->setAlpha(0);
        _fade = engine::tweenAlpha(*_canvasGroup, 1, _transitionDuration);
    }
    _satellite = std::move(satellite);
}

void BreadCrumbIcon::hide() {
    if (!_satellite) return;
    _satellite = nullptr;
    _fade.kill();
    _fade = engine::tweenAlpha(*_canvasGroup, 0, _transitionDuration).onComplete([this] { object().setActive(false); });
}

void BreadCrumbIcon::onPointerClick(const engine::PointerEvent&) {
    if (!_satellite) return;
    kav::utils::AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_teleport_breadcrumb_clicked",
                                                 _satellite->name);
    _selectionService->selectSatellite(_satellite);
}

}  // namespace kav::ui::screen::breadCrumbsPanel
