#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/fwd.h"
#include "services/icons/icon_description.h"

namespace kav::view::orbitalPage::earth {

using services::earthIconManager::EarthIconManager;
using services::earthIconManager::EarthIconType;

/// The name of a country or a city, which is an icon while it is shown. That icon's user data is an EarthLabelPtr.
class EarthLabel : public std::enable_shared_from_this<EarthLabel> {
public:
    enum class DisplayMode { HIDDEN, NORMAL, TEXT_ON_LEFT };

    EarthLabel(float lon, float lat, std::string text, EarthIconType iconType, float countryWidth,
               DisplayMode displayMode);

    const float lon;  ///< From 0 up to 360.
    const float lat;
    const std::string text;
    const DisplayMode displayMode;
    const EarthIconType iconType;
    const float countryWidth;  ///< A measure of size; the larger, the farther out the name is shown.

    bool visible() const { return _visible; }
    void show(EarthIconManager& earthIconManager);
    void hide(EarthIconManager& earthIconManager);

    bool isMaskedByOffice() const { return _isMaskedByOffice; }
    bool isMaskedByTeleport() const { return _isMaskedByTeleport; }
    void setMaskedByOffice(bool masked) { _isMaskedByOffice = masked; }
    void setMaskedByTeleport(bool masked) { _isMaskedByTeleport = masked; }
    bool isHiddenByOfficeOrTeleport() const { return _isMaskedByOffice || _isMaskedByTeleport; }

private:
    std::string _id;
    bool _visible = false;
    bool _isMaskedByOffice = false;
    bool _isMaskedByTeleport = false;
};

using EarthLabelPtr = std::shared_ptr<EarthLabel>;
using EarthLabels = std::vector<EarthLabelPtr>;

}  // namespace kav::view::orbitalPage::earth
