#pragma once

#include "engine/scene/template.h"
#include "infrastructure/container/description.h"
#include "ui/screen/breadcrumbs/bread_crumb_icon.h"

namespace engine {
class Image;
}

namespace kav::ui::screen::breadCrumbsPanel {

struct BreadcrumbsPanelValues {
    engine::Template<BreadCrumbIcon> _breadCrumbIconTemplate;
    int _iconCount = 0;
    engine::Handle<engine::RectTransform> _lineMask;  ///< Its width reveals the line.
    engine::Handle<engine::Image> _line;
    engine::Handle<engine::Image> _startDot;
    engine::Handle<engine::Image> _endDot;
    float _endDotOffset = 0;  ///< From the end of the last breadcrumb.
    float _transitionDuration = 0;
};

/// Names the satellites whose footprints are on the globe, the most recently used last, over a line that grows and
/// shrinks with them. It is inactive while there are none.
class BreadcrumbsPanel final : public engine::Component, private BreadcrumbsPanelValues {
public:
    using Values = BreadcrumbsPanelValues;
    explicit BreadcrumbsPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<BreadcrumbsPanel>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               const std::shared_ptr<services::analytics::AnalyticsService>& analyticsService);

private:
    void onFootprintAdded(const model::FootprintInfoPtr& footprint);
    void onFootprintRemoved(const model::FootprintInfoPtr& footprint);
    void updateView();
    void setHidden(bool hidden);
    void stretchLine(float endX, float length);

    std::vector<engine::Handle<BreadCrumbIcon>> _icons;
    std::vector<model::SatellitePtr> _mruSatellites;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    bool _isHidden = true;
    engine::Sequence _fade;
    engine::Sequence _stretch;
};

}  // namespace kav::ui::screen::breadCrumbsPanel
