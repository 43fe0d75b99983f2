#pragma once

#include "engine/ui/layout/layout_element.h"
#include "model/fwd.h"
#include "services/fwd.h"
#include "ui/components/lists/heterogeneous_list_controller.h"

namespace kav::ui::screen::officePanel {

struct TeleportFootprintPanelValues {
    engine::Handle<ui::utils::components::HeterogeneousListController> _listController;
    engine::Handle<engine::LayoutElement> _scrollView;
    bool _adjustHeight = false;  ///< The scroll view asks for the height of its rows, up to `maxHeight`.
    float _itemHeight = 0;
    float maxHeight = 0;
};

/// The satellites that a teleport serves, each followed by the footprints that it serves them in; in both layouts.
class TeleportFootprintPanel final : public engine::Component, private TeleportFootprintPanelValues {
public:
    using Values = TeleportFootprintPanelValues;
    explicit TeleportFootprintPanel(Values values) : Values(std::move(values)) {}

    using Values::maxHeight;

    static void describe(tarvo::Description<TeleportFootprintPanel>& type);
    void setup(model::KAVDataRepository& repository);
    void setSatellites(const model::SatellitesPtr& satellites) { _satellites = satellites; }

    /// The list is empty until the satellites have been loaded.
    void fillFootprintList(const model::Teleport& teleport);
    void adjustPanelHeight() const;

private:
    model::SatellitesPtr _satellites;
    ui::utils::components::ListElements _elements;
};

}  // namespace kav::ui::screen::officePanel
