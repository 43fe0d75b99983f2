/*
 * Shows the satellites of the selected footprints as a row of icons along a line between two dots,
 * the latest addition last. Events of the selected footprints keep _mruSatellites up to date, and
 * each ends in updateView(), which fills the icons, shows or hides the panel and stretches the
 * line to fit. The icons are made once, in setup(), and reused.
 */
#include "ui/screen/breadcrumbs/breadcrumbs_panel.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "infrastructure/analytics/analytics_service.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "model/satellites/footprint_info.h"
#include "services/selection/selection_service.h"

namespace kav::ui::screen::breadCrumbsPanel {

using namespace engine;

void BreadcrumbsPanel::describe(tarvo::Description<BreadcrumbsPanel>& type) {
    type.injectionMethod(&BreadcrumbsPanel::setup, "selectionService", "analyticsService");
}

void BreadcrumbsPanel::setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                             const std::shared_ptr<services::analytics::AnalyticsService>& analyticsService) {
    _selectionService = std::move(selectionService);
    auto& footprints = _selectionService->selectedFootprints();
    footprints.selectedFootprintAdded.add(this, &BreadcrumbsPanel::onFootprintAdded);
    footprints.selectedFootprintRemoved.add(this, &BreadcrumbsPanel::onFootprintRemoved);

    for (int index = 0; index < _iconCount; ++index) {
        auto& icon = murvane::engine::utils::SceneObjectUtils::instanciateUIElement(_breadCrumbIconTemplate, object());
        icon.object().setActive(false);
        icon.object().setName("icon " + std::to_string(index));
        icon.setup(index, _transitionDuration, _selectionService, analyticsService);
        _icons.emplace_back(icon);
    }
    object().setActive(false);
}

void BreadcrumbsPanel::onFootprintAdded(const model::FootprintInfoPtr& footprint) {
    // Erased first, so that a satellite is listed once and moves to the end: A, B, C becomes B, C,
    // A when A gets another footprint.
    std::erase(_mruSatellites, footprint->satellite());
    _mruSatellites.push_back(footprint->satellite());
    updateView();
}

void BreadcrumbsPanel::onFootprintRemoved(const model::FootprintInfoPtr& footprint) {
    const model::SatellitePtr satellite = footprint->satellite();
    const auto& left = _selectionService->selectedFootprints().selectedFootprints();
    // A satellite can have several selected footprints and stays until the last is gone. This
    // relies on the list no longer holding the removed footprint when the event comes.
    if (std::none_of(left.begin(), left.end(), [&](const auto& other) { return other->satellite() == satellite; }))
        std::erase(_mruSatellites, satellite);
    updateView();
}

void BreadcrumbsPanel::updateView() {
    const size_t shown = std::min(_mruSatellites.size(), _icons.size());
    // Keeps the newest when there are too many: with 7 satellites and 5 icons, shown is 5 and
    // first is 2, so the icons get the satellites at 2 to 6.
    const size_t first = _mruSatellites.size() - shown;
    for (size_t i = 0; i < _icons.size(); ++i) {
        if (i < shown)
            _icons[i]->setSatellite(_mruSatellites[first + i]);
        else
            _icons[i]->hide();
    }

    // Has to come before stretchLine(), which reads _isHidden and starts from the width that
    // setHidden() may just have put back to 0.
    setHidden(shown == 0);
    if (_isHidden) return stretchLine(0, 0);
    // Three icons of width 100 and an end offset of 20 put the end dot at x = 320; with the start
    // dot at 10, the line is 310 long.
    const float endX = _icons.front()->width * static_cast<float>(shown) + _endDotOffset;
    stretchLine(endX, endX - _startDot->transform().localPosition().x);
}

void BreadcrumbsPanel::setHidden(bool hidden) {
    if (std::exchange(_isHidden, hidden) == hidden) return;

    _fade.kill();
    _fade = sequence(*this);
    for (const auto& part : {_startDot, _endDot, _line})
        _fade.insert(0, tweenAlpha(*part, hidden ? 0 : 1, _transitionDuration));
    if (hidden) return;

    _endDot->transform().setLocalPosition(_startDot->transform().localPosition());
    _lineMask->setSize(Axis::Horizontal, 0);
    object().setActive(true);
}

void BreadcrumbsPanel::stretchLine(float endX, float length) {
    const auto setLength = [this](float width) { _lineMask->setSize(Axis::Horizontal, width); };
    // A closing stretch under way must not go on to switch off a panel that is being shown again.
    _stretch.kill();
    _stretch = sequence(*this)
                   .append(tweenFloat(*_lineMask, _lineMask->width(), length, _transitionDuration, setLength))
                   .join(tweenLocalX(_endDot->transform(), endX, _transitionDuration));
    // Switched off only when the line has shrunk, since the fades of setHidden() need the object
    // active until then.
    if (_isHidden) _stretch.onComplete([this] { object().setActive(false); });
}

}  // namespace kav::ui::screen::breadCrumbsPanel
