/*
 * Tests the visibility flags, the satellite display mode and the location markers of one markers
 * service. Flags can be set before their data is there; running the queued tasks delivers the
 * data, and only then are listeners told. The fixture collects the announcements as texts, while
 * the analytics events are kept apart by the base fixture. Location markers are checked through
 * the icon manager, where they end up as icons.
 */
#include <gmock/gmock.h>

#include "model/places/connections.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "support/fleet/fleet_test.h"

namespace kav::services::staticMarkers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = StaticMarkersService::SatelliteDisplayMode;

class StaticMarkers : public support::FleetTest {
protected:
    StaticMarkers() {
        const auto record = [this](const std::string& kind) {
            // The kind is captured by copy because the returned listener outlives the string that
            // the reference points to.
            return [this, kind](bool visible) { events.push_back(kind + (visible ? " on" : " off")); };
        };
        markers.officesVisibilityChanged.add(record("offices"));
        markers.teleportsVisibilityChanged.add(record("teleports"));
        markers.connectionsVisibilityChanged.add(record("fibre"));
        markers.satelliteDisplayModeChanged.add([this](Mode mode) { events.push_back(toString(mode)); });
    }

    StaticMarkersService& markers = service<StaticMarkersService>();
    std::vector<std::string> events;
};

TEST_F(StaticMarkers, EachFlagIsHeardWhenItsDataArrivesAndAtEveryChangeAfter) {
    markers.setTeleportsVisibility(true);
    markers.setOfficesVisibility(false);
    EXPECT_THAT(events, IsEmpty());

    finishQueuedTasks();
    markers.setOfficesVisibility(true);
    markers.setConnectionsVisibility(true);
    markers.setTeleportsVisibility(false);
    // The first three entries are the flags as they stood when the data arrived, fibre included
    // although nobody had set it. The other three follow the later calls one by one.
    EXPECT_THAT(events,
                ElementsAre("offices off", "teleports on", "fibre off", "offices on", "fibre on", "teleports off"));
    // Five calls give four events: switching the offices off at the start counts for nothing.
    EXPECT_THAT(
        analytics.events,
        ElementsAre("main_screen_filter_option_teleports_checked", "main_screen_filter_option_offices_checked",
                    "main_screen_filter_option_fibernetwork_checked", "main_screen_filter_option_teleports_unckecked"));
    EXPECT_EQ(markers.connections()->paths.at(0).coordinates.at(2), model::Coordinate(24, 38));
}

TEST_F(StaticMarkers, AKindThatDoesNotLoadStaysSilent) {
    // Two ways of not loading: the request for the offices fails, while the connections do arrive
    // but as text that is not JSON.
    content.failing = {"offices"};
    fleet.connectionsJson = "<html>";
    finishQueuedTasks();
    console.takeAll();

    markers.setOfficesVisibility(true);
    markers.setConnectionsVisibility(true);
    EXPECT_THAT(events, ElementsAre("teleports off"));
}

TEST_F(StaticMarkers, OnlyAChangeOfDisplayModeIsAnnounced) {
    // The first call names the mode already in force, so three calls give two announcements.
    for (Mode mode : {Mode::SATELLITES_3D, Mode::SATELLITES_2D, Mode::SATELLITES_3D})
        markers.setSatelliteDisplayMode(mode);
    EXPECT_THAT(events, ElementsAre("SATELLITES_2D", "SATELLITES_3D"));
    EXPECT_THAT(analytics.events, ElementsAre("main_screen_filter_option_2Dsatelliteview_clicked",
                                              "main_screen_filter_option_3Dsatelliteview_clicked"));
}

TEST_F(StaticMarkers, RemovingTheLocationMarkerTakesTheFirstPlaced) {
    markers.placeLocationMarker({1, 2});
    markers.placeLocationMarker({3, 4});
    markers.removeLocationMarker();

    const auto icons = service<earthIconManager::EarthIconManager>().visibleIcons();
    ASSERT_EQ(icons.size(), 1U);
    EXPECT_EQ(icons[0]->position, model::Coordinate(3, 4));
    EXPECT_EQ(icons[0]->type, earthIconManager::EarthIconType::LOCATION);
}

}  // namespace
}  // namespace kav::services::staticMarkers
