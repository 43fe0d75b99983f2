/*
 * Keeps icons only for labels near the camera, by sorting labels into slices of longitude and
 * showing a window of slices round the camera's own. Labels are added first, then prepared, then
 * updated with each camera position. An update either steps the window across sectors, refreshes
 * it in place after a large enough move in latitude, or drops it below the minimum zoom. The
 * stored centre sector tells which sectors are active, and its absence means that none are.
 */
#include "view/globe/labels/earth_labels_layer.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"

namespace kav::view::orbitalPage::earth {

namespace {

/// Degrees that the camera moves north or south before the window follows.
constexpr float LATITUDE_SLACK = 1;

}  // namespace

void EarthLabelsSector::prepare() {
    // The walk in update relies on this ascending order of latitude.
    std::stable_sort(_labels.begin(), _labels.end(), [](const auto& a, const auto& b) { return a->lat < b->lat; });
}

void EarthLabelsSector::update(EarthIconManager& earthIconManager, float latitude) {
    auto label = _labels.begin();
    const auto end = _labels.end();
    for (; label != end && (*label)->lat < latitude - _visibleLatitudeRadius; ++label) (*label)->hide(earthIconManager);
    // Labels already visible are skipped, so that their icons are not added twice.
    for (; label != end && (*label)->lat <= latitude + _visibleLatitudeRadius; ++label)
        if (!(*label)->visible()) (*label)->show(earthIconManager);
    for (; label != end && (*label)->visible(); ++label) (*label)->hide(earthIconManager);
}

void EarthLabelsSector::release(EarthIconManager& earthIconManager) {
    // Labels that are not visible ignore the call, so the whole list can be walked.
    for (const EarthLabelPtr& label : _labels) label->hide(earthIconManager);
}

EarthLabels EarthLabelsSector::getLabels(EarthIconType iconType) const {
    EarthLabels labels = _labels;
    // Filters a copy; the sector keeps its full list.
    std::erase_if(labels, [&](const EarthLabelPtr& label) { return label->iconType != iconType; });
    return labels;
}

// A visible width of 60 with sectors of 10 gives a radius of 3, hence a window of seven sectors.
// The sector count is rounded up: a width of 7 gives 52, the last of them covering only 3 degrees.
EarthLabelsLayer::EarthLabelsLayer(LayerParameters layerParameters)
    : _layerParameters(layerParameters),
      _visibleRadiusIndex(
          static_cast<int>(static_cast<float>(layerParameters.visibleWidth) / 2 / layerParameters.sectorWidth)),
      _labelsByAngle(static_cast<size_t>(std::ceil(360 / layerParameters.sectorWidth)),
                     EarthLabelsSector(static_cast<float>(_visibleRadiusIndex))) {}

void EarthLabelsLayer::addLabel(std::string name, float lon, float lat, EarthIconType iconType, float countryWidth,
                                EarthLabel::DisplayMode displayMode) {
    // Below -360 the remainder would be negative even after 360 is added, and the label's
    // longitude would leave its range.
    if (lon < -360) throw core::ArgumentError("A label's longitude is below -360");
    sector(sectorIndexAt(lon))
        .add(std::make_shared<EarthLabel>(lon, lat, std::move(name), iconType, countryWidth, displayMode));
}

void EarthLabelsLayer::prepare() {
    for (EarthLabelsSector& each : _labelsByAngle) each.prepare();
}

void EarthLabelsLayer::update(float longitude, float latitude, float zoomLevel, EarthIconManager& earthIconManager) {
    if (zoomLevel < _layerParameters.minZoomLevel) return releaseActiveSectors(earthIconManager);

    const int index = sectorIndexAt(longitude);
    // A change of sector goes first. Otherwise the latitude is compared with that of the last full
    // refresh, so small moves add up: from 10 to 10.6 nothing happens, at 11.1 the window is
    // refreshed.
    if (_previousSector && index != *_previousSector)
        moveWindow(index, latitude, earthIconManager);
    else if (!_previousSector || std::abs(_prevLatitude - latitude) > LATITUDE_SLACK)
        refreshWindow(index, latitude, earthIconManager);
    _previousSector = index;
}

EarthLabels EarthLabelsLayer::getLabels(EarthIconType iconType) const {
    EarthLabels labels;
    for (const EarthLabelsSector& each : _labelsByAngle)
        for (EarthLabelPtr& label : each.getLabels(iconType)) labels.push_back(std::move(label));
    return labels;
}

int EarthLabelsLayer::sectorIndexAt(float longitude) const {
    // With sectors of 10, longitude -10 becomes 350 and falls in sector 35.
    return static_cast<int>(std::fmod(longitude + 360, 360.f) / _layerParameters.sectorWidth);
}

EarthLabelsSector& EarthLabelsLayer::sector(int index) {
    // The remainder of a negative number is negative in C++, hence the second step: with 36
    // sectors, -1 gives 35.
    return _labelsByAngle[(index % sectorCount() + sectorCount()) % sectorCount()];
}

void EarthLabelsLayer::moveWindow(int index, float latitude, EarthIconManager& icons) {
    int center = *_previousSector;
    // Takes the shorter way across the seam. With 36 sectors, going from 35 to 1 restarts the
    // centre at -1, two steps away instead of 34.
    if (center - index > sectorCount() / 2) center -= sectorCount();
    if (index - center > sectorCount() / 2) center += sectorCount();

    // After a jump beyond the radius the window is rebuilt. The release needs the old centre,
    // which update replaces only afterwards.
    if (std::abs(center - index) > _visibleRadiusIndex) {
        releaseActiveSectors(icons);
        return refreshWindow(index, latitude, icons);
    }
    for (const int step = center < index ? 1 : -1; center != index; center += step) {
        // Drops the trailing sector and fills the one ahead. With radius 3, a step from 5 to 6
        // releases sector 2 and updates sector 9.
        sector(center - step * _visibleRadiusIndex).release(icons);
        sector(center + step * (_visibleRadiusIndex + 1)).update(icons, latitude);
    }
}

void EarthLabelsLayer::refreshWindow(int index, float latitude, EarthIconManager& icons) {
    for (int i = -_visibleRadiusIndex; i <= _visibleRadiusIndex; ++i) sector(index + i).update(icons, latitude);
    _prevLatitude = latitude;
}

void EarthLabelsLayer::releaseActiveSectors(EarthIconManager& icons) {
    if (!_previousSector) return;
    for (int i = -_visibleRadiusIndex; i <= _visibleRadiusIndex; ++i) sector(*_previousSector + i).release(icons);
    // With no centre stored, the next update at a sufficient zoom refreshes the whole window.
    _previousSector.reset();
}

}  // namespace kav::view::orbitalPage::earth
