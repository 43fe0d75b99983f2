#pragma once

#include "model/satellites/footprint_info.h"
#include "services/fwd.h"
#include "ui/components/lists/heterogeneous_list_controller.h"
#include "ui/screen/satellite/small/footprint_load_failure.h"

namespace engine {
class LayoutElement;
}
namespace kav::ui::utils::components {
class Checkbox;
}

namespace kav::ui::screen::satellitePanel::smallPanel {

struct SatelliteFootprintsPanelValues {
    engine::Handle<engine::RectTransform> _itemContainer;
    engine::Handle<ui::utils::components::HeterogeneousListController> _listController;
    engine::Handle<engine::LayoutElement> _scrollView;
    engine::Handle<engine::RectTransform> _panelContent;
    engine::Handle<engine::RectTransform> _noFootprintsPanel;
    float _itemHeight = 0;
    float _maxVisibleItemCount = 0;  ///< A fraction leaves a cut row, which shows that there are more.
    bool _adjustHeight = false;      ///< Whether the panel is as high as its rows.
};

/// The checklist of those footprints of a satellite that the globe can draw.
class SatelliteFootprintsPanel final : public engine::Component, private SatelliteFootprintsPanelValues {
public:
    using Values = SatelliteFootprintsPanelValues;
    explicit SatelliteFootprintsPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<SatelliteFootprintsPanel>& type);

    void setSatellite(const model::SatellitePtr& satellite);
    /// Shows no more rows at a time than that, from now on.
    void setMaxVisibleItemCount(float count);

private:
    void adjustHeight(float count) const;

    float _itemCount = 0;
};

struct SatelliteFootprintItemValues {
    FootprintRowTitle _title;
    engine::Handle<ui::utils::components::Checkbox> _checkbox;
};

/// A row of the checklist: ticking it puts its footprint on the globe.
/// It reads the selection when it is filled and when it comes back into sight, and follows it in between only to say
/// that its footprint could not be loaded.
class SatelliteFootprintItem final : public ui::utils::components::RowOf<model::FootprintInfo>,
                                     private SatelliteFootprintItemValues {
public:
    using Values = SatelliteFootprintItemValues;
    explicit SatelliteFootprintItem(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<SatelliteFootprintItem>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    void onReleased() override;
    void onFootprintClicked(bool isChecked);

private:
    void show(int elementIndex, const model::FootprintInfoPtr& footprint) override;
    void onEnabled() override;
    void showSelection() const;

    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    model::FootprintInfoPtr _footprintInfo;
};

}  // namespace kav::ui::screen::satellitePanel::smallPanel
