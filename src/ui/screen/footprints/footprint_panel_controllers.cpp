/*
 * Fills one combo box with the orbital positions and another with the satellites of a position,
 * and turns their selections into typed events. Positions come from the repository through
 * initialize and setupComboBox, and a listener of orbitalPositionChanged can pass the choice on to
 * setOrbitalPosition, which refills the second box. A separate component colours a box to match
 * its state.
 */
#include "ui/screen/footprints/footprint_panel_controllers.h"

#include "async/task_executor.h"
#include "engine/tween/tweens.h"
#include "infrastructure/engine_utils/enumerable_utils.h"
#include "model/satellites/orbital_position.h"
#include "services/content/kav_data_repository.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/i18n/localization_manager.h"
#include "view/globe/camera/camera_position_controller.h"

namespace kav::ui::screen::footprintPanel {

using Murvane::Core::collections::utils::EnumerableUtils;
using ui::utils::components::ListElement;
using ui::utils::components::toListElements;
using ui::utils::i18n::LocalizationManager;

void SelectedOrbitalPositionPanelController::describe(
    tarvo::Description<SelectedOrbitalPositionPanelController>& type) {
    type.autoInject(&SelectedOrbitalPositionPanelController::_comboBox, "_comboBox");
    type.injectionMethod(&SelectedOrbitalPositionPanelController::setup, "dataRepository", "cameraPositionController");
}

void SelectedOrbitalPositionPanelController::setup(
    std::shared_ptr<model::KAVDataRepository> dataRepository,
    engine::Handle<view::orbitalPage::camera::CameraPositionController> cameraPositionController) {
    _dataRepository = std::move(dataRepository);
    _cameraPositionController = std::move(cameraPositionController);
    _comboBox->selectedElementChanged.add(this, [this](const ListElement& element) {
        // An empty element is not passed on, because setOrbitalPosition, which the footprint panel
        // attaches to this event, demands a position.
        if (element) orbitalPositionChanged.raise(element.as<model::OrbitalPosition>());
    });
}

void SelectedOrbitalPositionPanelController::initialize() {
    // The positions are kept only when an answer arrives, so a load that failed is tried again at
    // the next call.
    if (_orbitalPositions) return;
    halcyra::async::TaskExecutor::startFor(
        *this, _dataRepository->getOrbitalPositions(),
        [this](const model::OrbitalPositionsPtr& positions) { setupComboBox(positions); });
}

void SelectedOrbitalPositionPanelController::setupComboBox(const model::OrbitalPositionsPtr& orbitalPositions) {
    _orbitalPositions = orbitalPositions;
    const auto& positions = core::required(orbitalPositions, "The orbital positions").items();
    _comboBox->setElements(toListElements(positions));

    const float longitude = _cameraPositionController->longitude();
    // The elements are already in the box, since the choice must be one of them. With the camera
    // at longitude 10 and positions at 5 and 19, the distances are 5 and 9, so the one at 5 is
    // chosen.
    _comboBox->setSelectedElement(EnumerableUtils::GetElementMinimizing(positions, [&](const auto& position) {
        return model::Coordinate::getLongitudeDistance(longitude, position->longitude());
    }));
}

void SelectedSatelliteController::describe(tarvo::Description<SelectedSatelliteController>& type) {
    type.autoInject(&SelectedSatelliteController::_comboBox, "_comboBox");
    type.injectionMethod(&SelectedSatelliteController::setup);
}

void SelectedSatelliteController::setup() {
    _comboBox->selectedElementChanged.add(this, [this](const ListElement& element) {
        if (element) selectedSatelliteChanged.raise(element.as<model::Satellite>());
    });
}

void SelectedSatelliteController::setOrbitalPosition(const model::OrbitalPositionPtr& orbitalPosition) {
    const int count = core::required(orbitalPosition, "The orbital position").Count();
    // Must come before setElements: the background controller answers elementsChanged by reading
    // enabled(), and in the other order it would colour the border by the previous position's
    // count.
    _comboBox->setEnabled(count > 1);
    _comboBox->setElements(toListElements(orbitalPosition->items()));
    // Only a count of 1 takes the singular text; 0 takes the counted one.
    _itemCountLabel->setText(count == 1 ? LocalizationManager::getText("footprintPanel.oneSatellite")
                                        : LocalizationManager::formatText("footprintPanel.satelliteCount", count));
}

void FootprintPanelComboBoxBackgroundController::onEnabled() {
    _comboBox->openStateChanged.add(this, &FootprintPanelComboBoxBackgroundController::showState);
    // New elements can come with a change of enabled(), which alters the border even though the
    // box stays open or closed.
    _comboBox->elementsChanged.add(this, [this] { showState(_comboBox->isOpen()); });
    // The starting look is set at once, without a fade.
    _closedBorder->setColor(borderColor());
    ui::utils::EngineUIHelper::changeElementAlpha(*_openBackground, 0);
}

void FootprintPanelComboBoxBackgroundController::onDisabled() {
    _fades.kill();
    // The box may already be gone here, so its handle is tested before its events are touched. The
    // fades are stopped either way.
    if (!_comboBox) return;
    _comboBox->openStateChanged.removeAll(this);
    _comboBox->elementsChanged.removeAll(this);
}

void FootprintPanelComboBoxBackgroundController::showState(bool open) {
    // The running fade is stopped first, so that two never drive the same colours when the box is
    // opened and closed quickly.
    _fades.kill();
    _fades =
        engine::sequence(*this)
            .append(engine::tweenColor(*_closedBorder, borderColor(), _duration))
            .join(engine::tweenColor(*_openBackground, open ? _openBackgroundColor : engine::TRANSPARENT, _duration));
}

}  // namespace kav::ui::screen::footprintPanel
