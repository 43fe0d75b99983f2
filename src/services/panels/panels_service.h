#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/event.h"

namespace kav::services::panels {

/// A new panel's value goes last, and `PANEL_COUNT` counts to it; its rows go in `PANELS` and in the layouts'
/// `PANEL_WIDTHS`.
enum class PanelId {
    NONE,
    FOOTPRINTS,
    FILTERS,
    SATELLITE,
    ABOUT_US,
    OFFICE,
    TELEPORT,
    SEARCH,
    LINK,
    MOBILE_SATELLITE_FOOTPRINTS,
    MOBILE_SATELLITE_FOOTPRINTS_2D,
    MOBILE_SATELLITE_DETAILS,
    MOBILE_TELEPORT_FOOTPRINTS,
    MOBILE_TELEPORT_DETAILS,
};

inline constexpr std::size_t PANEL_COUNT = static_cast<std::size_t>(PanelId::MOBILE_TELEPORT_DETAILS) + 1;

/// What the application knows of a panel beyond its id. Its widths are the layouts' (`recipes/panel_widths.h`).
struct PanelTraits {
    PanelId id;
    const char* name;  ///< The enumeration's, as logs and analytics events spell it.
    bool countedOnOpening = false;
    bool deselectsSatelliteOnPhone = false;  ///< The phone has no room for both it and the satellite's panels.
};

/// One row per panel, in the order of `PanelId`.
inline constexpr std::array<PanelTraits, PANEL_COUNT> PANELS{{
    {.id = PanelId::NONE, .name = "NONE"},
    {.id = PanelId::FOOTPRINTS, .name = "FOOTPRINTS", .deselectsSatelliteOnPhone = true},
    {.id = PanelId::FILTERS, .name = "FILTERS", .countedOnOpening = true, .deselectsSatelliteOnPhone = true},
    {.id = PanelId::SATELLITE, .name = "SATELLITE"},
    {.id = PanelId::ABOUT_US, .name = "ABOUT_US", .countedOnOpening = true, .deselectsSatelliteOnPhone = true},
    {.id = PanelId::OFFICE, .name = "OFFICE"},
    {.id = PanelId::TELEPORT, .name = "TELEPORT"},
    {.id = PanelId::SEARCH, .name = "SEARCH", .countedOnOpening = true, .deselectsSatelliteOnPhone = true},
    {.id = PanelId::LINK, .name = "LINK", .countedOnOpening = true},
    {.id = PanelId::MOBILE_SATELLITE_FOOTPRINTS, .name = "MOBILE_SATELLITE_FOOTPRINTS"},
    {.id = PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D, .name = "MOBILE_SATELLITE_FOOTPRINTS_2D"},
    {.id = PanelId::MOBILE_SATELLITE_DETAILS, .name = "MOBILE_SATELLITE_DETAILS"},
    {.id = PanelId::MOBILE_TELEPORT_FOOTPRINTS, .name = "MOBILE_TELEPORT_FOOTPRINTS"},
    {.id = PanelId::MOBILE_TELEPORT_DETAILS, .name = "MOBILE_TELEPORT_DETAILS"},
}};

/// Whether a table keyed by panel ids has each id in its own row, so that it can be read by position.
template <typename Table>
constexpr bool hasEveryPanelInOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id != static_cast<PanelId>(i)) return false;
    return table.size() == PANEL_COUNT;
}
static_assert(hasEveryPanelInOrder(PANELS), "One row per PanelId, in its order");

constexpr const PanelTraits& traitsOf(PanelId panelId) {
    return PANELS.at(static_cast<std::size_t>(panelId));
}

std::string toString(PanelId panelId);

/// Which tool panel is open: one at most. Main thread only.
class PanelsService {
public:
    virtual ~PanelsService() = default;

    /// (previousPanel, newPanel)
    core::Event<PanelId, PanelId> openPanelChanged;
    /// Asks every panel to return to its initial state.
    core::Event<> onReset;

    virtual void openPanel(PanelId panelId) = 0;
    /// Only if it is the open one.
    virtual void closePanel(PanelId panelId) = 0;
    virtual void closeAll() = 0;
    /// Raises `onReset`; the open panel stays open.
    virtual void resetAll() = 0;
    virtual PanelId visiblePanel() const = 0;
};

}  // namespace kav::services::panels
