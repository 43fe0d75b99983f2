#pragma once

#include "infrastructure/container/description.h"
#include "model/satellites/satellite.h"
#include "services/fwd.h"
#include "ui/components/lists/list_element_template.h"
#include "ui/components/toggles/checkbox.h"
#include "ui/screen/satellite/small/footprint_load_failure.h"

/// The rows of a teleport's list of linked satellites.
namespace kav::ui::screen::officePanel {

class TeleportSatelliteItem final : public ui::utils::components::RowOf<model::Satellite> {
public:
    explicit TeleportSatelliteItem(engine::Handle<engine::Text> label) : _label(std::move(label)) {}

private:
    void show(int elementIndex, const model::SatellitePtr& satellite) override;

    engine::Handle<engine::Text> _label;
};

struct TeleportFootprintItemValues {
    satellitePanel::smallPanel::FootprintRowTitle _title;
    engine::Handle<ui::utils::components::Checkbox> _checkbox;
};

/// Puts its footprint on the globe and takes it off. It does not follow changes that are made elsewhere, but for
/// saying that its footprint could not be loaded.
class TeleportFootprintItem final : public ui::utils::components::RowOf<model::FootprintInfo>,
                                    private TeleportFootprintItemValues {
public:
    using Values = TeleportFootprintItemValues;
    explicit TeleportFootprintItem(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<TeleportFootprintItem>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
               std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService);

    void onReleased() override;

private:
    void show(int elementIndex, const model::FootprintInfoPtr& footprint) override;
    void onChecked(bool isChecked);

    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> _earthIconAttachedPanelsService;
    model::FootprintInfoPtr _footprintInfo;
};

}  // namespace kav::ui::screen::officePanel
