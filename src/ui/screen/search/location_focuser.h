#pragma once

#include "infrastructure/container/description.h"
#include "model/common/coordinate.h"
#include "services/fwd.h"

namespace kav::ui::utils::components {
class ComboBox;
class ListElement;
}  // namespace kav::ui::utils::components
namespace kav::view::orbitalPage::camera {
class TransitionCameraController;
}

namespace kav::ui::screen::searchPanel {

struct LocationFocuserValues {
    engine::Handle<ui::utils::components::ComboBox> _locationsComboBox;  ///< Optional; of geocoded places.
    float _centerOnLocationZoomLevel = 0.45f;
};

/// Flies the camera to a place and pins the place marker there, when told to or when one is chosen in its combo box.
/// When its combo box is left with nothing chosen, the marker goes.
class LocationFocuser final : public engine::Component, private LocationFocuserValues {
public:
    using Values = LocationFocuserValues;
    explicit LocationFocuser(Values values = {}) : Values(std::move(values)) {}

    static void describe(tarvo::Description<LocationFocuser>& type);
    void setup(view::orbitalPage::camera::TransitionCameraController& transitionCameraController,
               services::staticMarkers::StaticMarkersService& staticMarkersService);

    /// Without `showIcon`, the marker stays where it is.
    void centerOnLocation(model::Coordinate coordinate, bool showIcon);
    void removeLocationIcon();

private:
    void locationsComboBox_onSelectedElementChanged(const ui::utils::components::ListElement& element);

    engine::Handle<view::orbitalPage::camera::TransitionCameraController> _transitionCameraController;
    engine::Handle<services::staticMarkers::StaticMarkersService> _staticMarkersService;
};

}  // namespace kav::ui::screen::searchPanel
