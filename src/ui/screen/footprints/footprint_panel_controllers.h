#pragma once

#include "model/fwd.h"
#include "services/fwd.h"
#include "ui/components/lists/combo_box.h"

namespace kav::view::orbitalPage::camera {
class CameraPositionController;
}

/// The two combo boxes of the footprints panel. They choose what its checklist shows, and select nothing on the globe.
namespace kav::ui::screen::footprintPanel {

using ui::utils::components::ComboBox;

class SelectedOrbitalPositionPanelController final : public engine::Component {
public:
    explicit SelectedOrbitalPositionPanelController(engine::Handle<ComboBox> comboBox)
        : _comboBox(std::move(comboBox)) {}

    static void describe(tarvo::Description<SelectedOrbitalPositionPanelController>& type);
    void setup(std::shared_ptr<model::KAVDataRepository> dataRepository,
               engine::Handle<view::orbitalPage::camera::CameraPositionController> cameraPositionController);

    core::Event<const model::OrbitalPositionPtr&> orbitalPositionChanged;

    /// Fills the box unless it is filled, so the user's choice lasts.
    void initialize();
    /// Chooses the position nearest to the camera's longitude.
    void setupComboBox(const model::OrbitalPositionsPtr& orbitalPositions);

private:
    engine::Handle<ComboBox> _comboBox;
    std::shared_ptr<model::KAVDataRepository> _dataRepository;
    engine::Handle<view::orbitalPage::camera::CameraPositionController> _cameraPositionController;
    model::OrbitalPositionsPtr _orbitalPositions;
};

struct SelectedSatelliteControllerValues {
    engine::Handle<ComboBox> _comboBox;
    engine::Handle<engine::Text> _itemCountLabel;
};

class SelectedSatelliteController final : public engine::Component, private SelectedSatelliteControllerValues {
public:
    using Values = SelectedSatelliteControllerValues;
    explicit SelectedSatelliteController(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<SelectedSatelliteController>& type);
    void setup();

    core::Event<const model::SatellitePtr&> selectedSatelliteChanged;

    /// Offers the satellites there, and chooses the first.
    void setOrbitalPosition(const model::OrbitalPositionPtr& orbitalPosition);
};

struct FootprintPanelComboBoxBackgroundControllerValues {
    engine::Handle<ComboBox> _comboBox;
    engine::Handle<engine::Image> _closedBorder;
    engine::Handle<engine::Image> _openBackground;
    float _duration = 0;
    engine::Color _enabledColor;
    engine::Color _disabledColor;
    engine::Color _openBackgroundColor;
};

/// Colours a combo box's border by whether it offers a choice, and its background while it is open.
class FootprintPanelComboBoxBackgroundController final : public engine::Component,
                                                         private FootprintPanelComboBoxBackgroundControllerValues {
public:
    using Values = FootprintPanelComboBoxBackgroundControllerValues;
    explicit FootprintPanelComboBoxBackgroundController(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override;
    void onDisabled() override;
    void showState(bool open);
    engine::Color borderColor() const { return _comboBox->enabled() ? _enabledColor : _disabledColor; }

    engine::Sequence _fades;
};

}  // namespace kav::ui::screen::footprintPanel
