#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "core/handle.h"
#include "infrastructure/container/description.h"
#include "view/globe/labels/earth_labels_layer.h"

namespace kav::view::orbitalPage::camera {
class CameraMovedNotifier;
class CameraPositionController;
}  // namespace kav::view::orbitalPage::camera

namespace kav::view::orbitalPage::earth {

inline constexpr EarthLabelsLayer::LayerParameters COUNTRY_LAYERS[] = {
    {0.5f, 0.98f, 18, 0.5f},
    {2.6f, 0.92f, 30, 1},
    {5, 0.77f, 50, 2},
    {std::numeric_limits<float>::max(), 0.62f, 80, 3},
};

/// The camera never comes near enough for the first.
inline constexpr EarthLabelsLayer::LayerParameters CITY_LAYERS[] = {
    {0.5f, 1.1f, 18, 0.5f},
    {2.6f, 0.94f, 30, 1},
    {5, 0.88f, 40, 1},
    {std::numeric_limits<float>::max(), 0.83f, 50, 2},
};

/// Decides, at every move of the camera, which names of countries and cities are icons.
class EarthLabelsManager final : public core::Tracked {
public:
    static void describe(tarvo::Description<EarthLabelsManager>& type);

    void setup(camera::CameraPositionController& cameraPositionController,
               std::shared_ptr<EarthIconManager> earthIconManager);

    /// `table` is a header line, then a line for each label with tabs between its name, longitude, latitude, country
    /// width and, optionally, display mode. Throws FormatError at a line that is not; the labels before it stay.
    void addLabelsFromFile(std::string_view table, EarthIconType iconType,
                           std::span<const EarthLabelsLayer::LayerParameters> layerParameters);
    /// After the last table.
    void prepare();

    EarthLabels getLabels(EarthIconType iconType) const;

private:
    void camera_onCameraMoved(const camera::CameraMovedNotifier& camera);

    std::vector<EarthLabelsLayer> _layers;
    std::shared_ptr<EarthIconManager> _earthIconManager;
};

}  // namespace kav::view::orbitalPage::earth
