#pragma once

#include <optional>
#include <string>
#include <vector>

#include "view/globe/labels/earth_label.h"

namespace kav::view::orbitalPage::earth {

/// The labels of one slice of longitude, of which those in a band of latitude are shown.
class EarthLabelsSector {
public:
    explicit EarthLabelsSector(float visibleLatitudeRadius) : _visibleLatitudeRadius(visibleLatitudeRadius) {}

    void add(EarthLabelPtr label) { _labels.push_back(std::move(label)); }
    /// After the last `add`.
    void prepare();

    void show(EarthIconManager& earthIconManager, float latitude) { update(earthIconManager, latitude); }
    void update(EarthIconManager& earthIconManager, float latitude);
    void release(EarthIconManager& earthIconManager);

    EarthLabels getLabels(EarthIconType iconType) const;

private:
    EarthLabels _labels;
    float _visibleLatitudeRadius;
};

/// The labels of one size class. From its zoom level on it shows a window of sectors round the camera, and moves that
/// window a sector at a time.
class EarthLabelsLayer {
public:
    struct LayerParameters {
        float maxCountryWidth;
        float minZoomLevel;
        int visibleWidth;   ///< Degrees of longitude.
        float sectorWidth;  ///< The same.
    };

    explicit EarthLabelsLayer(LayerParameters layerParameters);

    float maxCountryWidth() const { return _layerParameters.maxCountryWidth; }

    /// Throws ArgumentError for a longitude below -360.
    void addLabel(std::string name, float lon, float lat, EarthIconType iconType, float countryWidth,
                  EarthLabel::DisplayMode displayMode);
    /// After the last `addLabel`.
    void prepare();

    void update(float longitude, float latitude, float zoomLevel, EarthIconManager& earthIconManager);

    EarthLabels getLabels(EarthIconType iconType) const;

private:
    int sectorCount() const { return static_cast<int>(_labelsByAngle.size()); }
    int sectorIndexAt(float longitude) const;
    /// The index wraps round.
    EarthLabelsSector& sector(int index);

    void moveWindow(int index, float latitude, EarthIconManager& icons);
    void refreshWindow(int index, float latitude, EarthIconManager& icons);
    void releaseActiveSectors(EarthIconManager& icons);

    LayerParameters _layerParameters;
    int _visibleRadiusIndex;  ///< The window's reach to each side: in sectors of longitude, and degrees of latitude.
    std::vector<EarthLabelsSector> _labelsByAngle;
    std::optional<int> _previousSector;  ///< The window's centre, while there is a window.
    float _prevLatitude = 0;             ///< Of the last refresh of the whole window.
};

}  // namespace kav::view::orbitalPage::earth
