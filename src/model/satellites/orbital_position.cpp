/*
 * Derives the name and the geostationary state of an orbital position from the satellites in its
 * list.
 */
#include "model/satellites/orbital_position.h"

#include <algorithm>

namespace kav::model::inline satellites {

bool OrbitalPosition::isGeostationary() const {
    // An empty list counts as geostationary, since no satellite contradicts it.
    return std::all_of(begin(), end(), [](const SatellitePtr& satellite) { return satellite->isGeostationary(); });
}

std::string OrbitalPosition::name() const {
    // The first satellite supplies the primary text for the group, which shares one longitude. The
    // loop stops at the first secondary position, so later ones do not appear.
    const std::string primary = Item(0)->formatLongitude().value_or("");
    for (const SatellitePtr& satellite : *this)
        if (satellite->hasSecondaryOrbitalPosition())
            return primary + " / " + satellite->formatSecondaryOrbitalPosition().value_or("");
    return primary;
}

}  // namespace kav::model::inline satellites
