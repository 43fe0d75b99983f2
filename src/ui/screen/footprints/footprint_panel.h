#pragma once

#include "ui/screen/footprints/footprint_panel_controllers.h"
#include "ui/screen/satellite/small/satellite_footprints_panel.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace engine {
class Button;
}
namespace kav::utils {
class RoutineExecutor;
}

namespace kav::ui::screen::footprintPanel {

struct FootprintPanelValues {
    engine::Handle<SelectedOrbitalPositionPanelController> _selectedOrbitalPositionController;
    engine::Handle<SelectedSatelliteController> _selectedSatelliteController;
    engine::Handle<satellitePanel::smallPanel::SatelliteFootprintsPanel> _satelliteFootprintsPanel;
    engine::Handle<engine::Button> _closeButton;
};

/// The tool panel that reaches the footprints of any satellite, without selecting it on the globe.
class FootprintPanel final : public AnimatedToolPanel, private FootprintPanelValues {
public:
    using Values = FootprintPanelValues;
    explicit FootprintPanel(Values values) : AnimatedToolPanel(PanelId::FOOTPRINTS), Values(std::move(values)) {}

    static void describe(tarvo::Description<FootprintPanel>& type);
    void setup(std::shared_ptr<model::KAVDataRepository> kavDataRepository,
               std::shared_ptr<kav::utils::RoutineExecutor> routineExecutor);

    /// It appears once the orbital positions are there, unless it has been hidden by then.
    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    void hide(bool immediate, Callback closeFinished) override;
    void startPanelAppearance(engine::Vector2 animationStartPosition, bool useHorizontalLinks);

private:
    void onCreated() override;

    std::shared_ptr<model::KAVDataRepository> _kavDataRepository;
    std::shared_ptr<kav::utils::RoutineExecutor> _routineExecutor;
    bool _open = false;
};

}  // namespace kav::ui::screen::footprintPanel
