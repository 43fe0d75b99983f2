/*
 * Checks that opening a panel replaces the one before, that each real change is announced once
 * with the old and the new panel, and that certain panels are counted in analytics.
 */
#include <gmock/gmock.h>

#include "services/panels/panels_service.h"
#include "support/fleet/fleet_test.h"

namespace kav::services::panels {
namespace {

using testing::ElementsAre;
using Panels = support::FleetTest;

TEST_F(Panels, OnePanelIsOpenAtATime) {
    auto& panels = service<PanelsService>();
    std::vector<std::string> events;
    panels.openPanelChanged.add([&](PanelId previous, PanelId now) {
        // The service must have switched over before it tells its listeners.
        EXPECT_EQ(panels.visiblePanel(), now);
        events.push_back(toString(previous) + ">" + toString(now));
    });
    panels.onReset.add([&] { events.emplace_back("reset"); });

    panels.closeAll();
    panels.openPanel(PanelId::SEARCH);
    panels.openPanel(PanelId::SEARCH);
    panels.openPanel(PanelId::SATELLITE);
    panels.closePanel(PanelId::SEARCH);
    panels.resetAll();
    panels.closePanel(PanelId::SATELLITE);
    // Closing with nothing open, opening SEARCH twice and closing SEARCH after it was replaced are
    // all silent. The reset leaves the panel open, which is why the last call still has SATELLITE
    // to close.
    EXPECT_THAT(events, ElementsAre("NONE>SEARCH", "SEARCH>SATELLITE", "reset", "SATELLITE>NONE"));
    EXPECT_EQ(analytics.events.size(), 1U);
}

TEST_F(Panels, FourPanelsAreCountedWhenTheyOpen) {
    // Walks the enum by number, so the values must run on from 0 without gaps, and a panel placed
    // after the bound would not be opened here.
    for (int id = 0; id <= static_cast<int>(PanelId::MOBILE_TELEPORT_DETAILS); ++id)
        service<PanelsService>().openPanel(static_cast<PanelId>(id));
    EXPECT_THAT(analytics.events,
                ElementsAre("main_screen_iconbar_clicked_filters_icon", "main_screen_iconbar_clicked_aboutus_icon",
                            "main_screen_iconbar_clicked_search_icon", "main_screen_iconbar_clicked_link_icon"));
}

}  // namespace
}  // namespace kav::services::panels
