/*
 * Checks the fleet that is read from text files, the geometry of its coverage, the table of places
 * and the canvas. The sample fleet is read afresh by each test that needs it, and its contours are
 * judged by a point-in-ring test of this file's own together with elevation() and arcBetween().
 * Mistakes in the text are planted in temporary copies, so the real description stays untouched.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <utility>

#include "bake/fleet/angles.h"
#include "bake/fleet/canvas.h"
#include "bake/fleet/fleet.h"
#include "bake/fleet/places_table.h"
#include "core/errors.h"
#include "core/files.h"
#include "support/temporary_folder.h"

namespace bake::fleet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts the edges that cross the place's latitude to the west of it; an odd count means inside.
// In a square from 0° to 4°, longitude 2 has one such edge and longitude 5 has two. The ring must
// repeat its first point at the end, and its longitudes must run on over the date line, as nothing
// is wrapped here.
bool encloses(const std::vector<LonLat>& ring, LonLat place) {
    bool inside = false;
    for (size_t i = 1; i < ring.size(); ++i) {
        const LonLat a = ring[i - 1];
        const LonLat b = ring[i];
        // Comparing with <= on both ends counts a corner shared by two edges once. It also skips
        // level edges, which would divide by zero below.
        if ((a.lat <= place.lat) == (b.lat <= place.lat)) continue;
        inside ^= a.lon + (b.lon - a.lon) * (place.lat - a.lat) / (b.lat - a.lat) < place.lon;
    }
    return inside;
}

// Contours must come from the outermost inwards, since each one is checked against the one before
// it. A failed ASSERT leaves only this function, so the caller goes on with the next lobe.
void expectSound(const Lobe& lobe, double satelliteLongitude) {
    const Contour* outer = nullptr;
    for (const Contour& contour : lobe.contours) {
        const auto& ring = contour.ring;
        EXPECT_EQ(ring.front(), ring.back());
        EXPECT_TRUE(encloses(ring, lobe.target.centre));
        for (size_t i = 1; i < ring.size(); ++i) {
            // The small allowance is for rounding in points that lie right on the limit.
            ASSERT_GE(elevation(ring[i], satelliteLongitude), lowestElevation - 1e-6);
            ASSERT_LT(arcBetween(ring[i - 1], ring[i]), 4);
            // A short arc near a pole can still span many degrees of longitude, and a ring that
            // wrapped at the date line would jump by 360.
            ASSERT_LT(std::abs(ring[i].lon - ring[i - 1].lon), 20);
            ASSERT_TRUE(!outer || encloses(outer->ring, ring[i]));
        }
        outer = &contour;
    }
}

TEST(SampleFleet, ContoursAreSmoothNestedApartAndAboveTheHorizon) {
    for (const Satellite& satellite : readFleet(KAV_FLEET_DESCRIPTION).satellites) {
        for (const Footprint& footprint : satellite.footprints) {
            SCOPED_TRACE(footprint.name);
            for (const Lobe& lobe : footprint.lobes) {
                expectSound(lobe, satellite.position.longitude);
                // Looks only at the lobes before this one, so each pair meets once. Comparing
                // addresses works because lobe is a reference into the vector, not a copy.
                for (const Lobe* other = footprint.lobes.data(); other != &lobe; ++other)
                    for (const LonLat place : lobe.contours[0].ring)
                        ASSERT_FALSE(encloses(other->contours[0].ring, place));
            }
        }
    }
}

TEST(SampleFleet, PositionsLeaveRoomForTheirMarkers) {
    // The set sorts the longitudes and merges satellites that share a position, which would
    // otherwise be 0° apart.
    std::set<double> longitudes;
    for (const Satellite& satellite : readFleet(KAV_FLEET_DESCRIPTION).satellites)
        longitudes.insert(satellite.position.longitude);

    // Starting from the easternmost position less 360 checks the gap over the date line too: with
    // 170 as the last and -175 as the first, it is -175 + 190 = 15.
    double previous = *longitudes.rbegin() - 360;
    for (const double longitude : longitudes)
        EXPECT_GE(longitude - std::exchange(previous, longitude), 11) << longitude;
}

TEST(SampleFleet, FibreFollowsTheCurveOfTheGlobe) {
    for (const FibreRoute& route : readFleet(KAV_FLEET_DESCRIPTION).fibre)
        for (size_t i = 1; i < route.path.size(); ++i)
            ASSERT_NEAR(arcBetween(route.path[i - 1], route.path[i]), 0.75, 0.26) << route.name;
}

TEST(Elevation, AgreesWithTheTables) {
    EXPECT_NEAR(elevation({16, 0}, 16), 90, 0.05);
    EXPECT_NEAR(elevation({16, 50}, 16), 32.7, 0.05);
    // The two longitudes are 278.7° apart one way and 81.3° the other, which is where a
    // geostationary satellite touches the horizon.
    EXPECT_NEAR(elevation({-108.7, 0}, 170), 0, 0.05);
}

TEST(FleetDescription, AMistakeIsReportedWithItsFileAndLine) {
    const struct {
        const char* file;
        const char* row;
        // The record covers three lines and Japan stands on the second, yet the report must name
        // the line where the record starts.
        const char* message;
    } cases[] = {
        {"satellites.txt", "A | 16E | 2020-01-01 | 15 | M | V\n | Japan Ku\n | Text", "Japan is out of view"},
        {"satellites.txt", "A | 16E | 2020-01-01 | 15 | M | V | Atlantis Ku |", "no region \"Atlantis\""},
        {"satellites.txt", "A | 16E | 2020-01-01 | 15 | M | V | Europe X |", "has no band"},
        {"satellites.txt", "A | 16E | 2020-01-01 | 15 | M | V | Europe C vidoe |", "vidoe"},
        {"satellites.txt", "A | 16E | 2020-01-01 | 15 | M | V | Europe C, Europe C |", "comes twice"},
        {"teleports.txt", "T | 0 180 | owned | ip | 16E 16E | C | |", "T cannot see KAV-7"},
        {"offices.txt", "Paris | 48 2", "2 cells, not 5"},
        {"fibre.txt", "Route | Tagus, Nowhere", "Nowhere"},
    };
    for (const auto& mistake : cases) {
        const support::TemporaryFolder folder;
        std::filesystem::copy(KAV_FLEET_DESCRIPTION, folder.path());
        core::writeFile(folder / mistake.file, std::string("# A comment\n\n") + mistake.row);

        EXPECT_THAT([&] { readFleet(folder.path()); },
                    ThrowsMessage<core::FormatError>(
                        testing::AllOf(HasSubstr(mistake.file + std::string(":3: ")), HasSubstr(mistake.message))));
    }
}

TEST(PlacesTable, GivesACityItsOtherNamesAndRefusesThoseOfACityItLacks) {
    const std::vector<City> cities = {
        {.name = "Kyiv", .countryCode = "UA", .position = {30.5238, 50.4547}},
        {.name = "Munich", .countryCode = "DE", .position = {11.5755, 48.1374}},
        {.name = "Munich", .countryCode = "US", .position = {-98.1, 48.7}},
    };
    const support::TemporaryFolder folder;
    const std::string names = folder / "place_names.txt";
    core::writeFile(names, "# A comment\n\nMunich | DE | München,  Muenchen\nKyiv | UA | Kiev\n");
    // The country tells the two cities called Munich apart. Latitude comes before longitude here,
    // the reverse of LonLat, and a city without other names still ends with a tab and an empty
    // cell.
    EXPECT_EQ(placesTable(cities, names),
              "Kyiv\tUkraine\tUA\t50.4547\t30.5238\tKiev\n"
              "Munich\tGermany\tDE\t48.1374\t11.5755\tMünchen,Muenchen\n"
              "Munich\tUnited States\tUS\t48.7000\t-98.1000\t\n");

    core::writeFile(names, "# A comment\n\nMunich | AT | München\n");
    EXPECT_THAT([&] { placesTable(cities, names); },
                ThrowsMessage<core::FormatError>(HasSubstr("place_names.txt:3: No city Munich in AT")));
}

TEST(Canvas, CoversEachPixelByItsShareOfTheShape) {
    Canvas canvas(8, 0x000000);
    // The outline reaches beyond the canvas on three sides and ends at 6.5, so column 6 is half
    // covered: 255 / 2 rounds to 128.
    const Polyline outline = {{-5, -5}, {6.5f, -5}, {6.5f, 20}, {-5, 20}};
    const Polyline hole = {{1, 1}, {1, 4}, {4, 4}};
    canvas.fill({outline, hole}, 0xFFFFFF);

    const auto at = [&](int x, int y) { return canvas.picture().pixel(x, y)[0]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(6, 7), 128);
    EXPECT_EQ(at(7, 7), 0);
    EXPECT_EQ(at(1, 3), 0);
    // The slanting side of the hole runs from (1, 1) to (4, 4) and cuts this pixel in half, while
    // (1, 3) lies wholly in the hole.
    EXPECT_EQ(at(2, 2), 128);
}

}  // namespace
}  // namespace bake::fleet
