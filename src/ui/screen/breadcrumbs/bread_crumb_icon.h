#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handlers.h"
#include "model/fwd.h"
#include "services/fwd.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace kav::ui::screen::breadCrumbsPanel {

struct BreadCrumbIconValues {
    engine::Handle<engine::Text> _label;
    float width = 0;  ///< Also the step from one breadcrumb to the next.
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

/// Names one satellite, and selects it when clicked.
class BreadCrumbIcon final : public engine::Component,
                             public engine::PointerClickHandler,
                             private BreadCrumbIconValues {
public:
    using Values = BreadCrumbIconValues;
    explicit BreadCrumbIcon(Values values) : Values(std::move(values)) {}

    using Values::width;

    void setup(int index, float transitionDuration,
               std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    void setSatellite(model::SatellitePtr satellite);
    /// It takes no more clicks while it fades.
    void hide();

    void onPointerClick(const engine::PointerEvent& event) override;

private:
    float _transitionDuration = 0;
    model::SatellitePtr _satellite;
    engine::Tween _fade;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
};

}  // namespace kav::ui::screen::breadCrumbsPanel
