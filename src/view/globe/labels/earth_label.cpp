/*
 * Shows a label by adding an icon under an id made from its position and text, and hides it by
 * removing that same id; a flag keeps track of which state it is in.
 */
#include "view/globe/labels/earth_label.h"

#include <fmt/core.h>

#include <cmath>

#include "services/icons/earth_icon_manager.h"

namespace kav::view::orbitalPage::earth {

// Brings the longitude into the range from 0 up to 360: -10 becomes 350. The id reads the members
// through this, because the text parameter has been moved from by then.
EarthLabel::EarthLabel(float lon, float lat, std::string text, EarthIconType iconType, float countryWidth,
                       DisplayMode displayMode)
    : lon(std::fmod(lon + 360, 360.f)),
      lat(lat),
      text(std::move(text)),
      displayMode(displayMode),
      iconType(iconType),
      countryWidth(countryWidth),
      _id(fmt::format("lbl_{:.1f}_{:.1f}_{}", this->lon, lat, this->text)) {}

void EarthLabel::show(EarthIconManager& earthIconManager) {
    if (displayMode == DisplayMode::HIDDEN) return;
    _visible = true;
    // The icon shares ownership through shared_from_this, so the label must already be held by a
    // shared_ptr.
    earthIconManager.addIcon(_id, {lon, lat}, iconType, text, shared_from_this(), 1);
}

void EarthLabel::hide(EarthIconManager& earthIconManager) {
    if (!_visible) return;
    _visible = false;
    earthIconManager.removeIcon(_id, iconType);
}

}  // namespace kav::view::orbitalPage::earth
