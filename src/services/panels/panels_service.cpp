#include "services/panels/panels_service.h"

#include <array>

namespace kav::services::panels {

std::string toString(PanelId panelId) {
    static constexpr std::array NAMES = {"NONE",
                                         "FOOTPRINTS",
                                         "FILTERS",
                                         "SATELLITE",
                                         "ABOUT_US",
                                         "OFFICE",
                                         "TELEPORT",
                                         "SEARCH",
                                         "LINK",
                                         "MOBILE_SATELLITE_FOOTPRINTS",
                                         "MOBILE_SATELLITE_FOOTPRINTS_2D",
                                         "MOBILE_SATELLITE_DETAILS",
                                         "MOBILE_TELEPORT_FOOTPRINTS",
                                         "MOBILE_TELEPORT_DETAILS"};
    return NAMES.at(static_cast<size_t>(panelId));
}

}  // namespace kav::services::panels
