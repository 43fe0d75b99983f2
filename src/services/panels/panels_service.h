#pragma once

#include <string>

#include "core/event.h"

namespace kav::services::panels {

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
