/*
 * Tests the choice of labels on made-up places, then the baked tables as a viewer would see them.
 * bakedNames() turns each row into a pixel extent and the zoom level from which it shows,
 * project() places its point on the screen, and overlap() joins both for a pair of names.
 */
#include "bake/earth/labels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include "bake/earth/mainland.h"
#include "core/files.h"
#include "engine/platform/platform.h"

namespace bake {
namespace {

Line box(double west, double south, double east, double north) {
    return {{west, south}, {east, south}, {east, north}, {west, north}, {west, south}};
}

TEST(Mainland, IsTheLargestPieceAndHasItsSpotsOnLand) {
    // The second polygon crosses the 180th meridian and has a hole, which leaves 120 square
    // degrees against 9. Its 20 degrees of longitude shrink by cos 60° to a width of 10. The
    // widest land lies between 187 and 196, so the first spot is at 191.5, written as -168.5.
    const Mainland mainland =
        mainlandOf({.polygons = {{box(0, 0, 3, 3)}, {box(176, 55, 196, 65), box(177, 56, 187, 64)}}});
    EXPECT_NEAR(mainland.width, 10, 1e-9);
    ASSERT_FALSE(mainland.spots.empty());
    EXPECT_NEAR(mainland.spots[0].lon, 191.5 - 360, 0.5);
    EXPECT_NEAR(mainland.spots[0].lat, 60, 0.5);
}

TEST(Labels, MakeWayByMovingTurningWaitingOrGoing) {
    const Labels labels = chooseLabels({{.name = "Test Is.", .polygons = {{box(-4, -4, 4, 4)}}}},
                                       {{"Metropolis", "", "PPL", 2'000'000, {20, 0}},
                                        {"Neighbour", "", "PPL", 1'900'000, {21, 0}},
                                        {"Southtown", "", "PPL", 1'800'000, {20, -0.44}},
                                        {"Suburb", "", "PPL", 1'700'000, {20, 0.1}},
                                        {"District", "", "PPLX", 1'600'000, {40, 0}},
                                        {"Capital", "", "PPLC", 500'000, {0, 0}}});
    // The capital comes first despite its population. Metropolis turns its name to the left (mode
    // 2) to clear Neighbour, Southtown waits for a nearer view with width 2, Suburb finds no room,
    // and District is left out although nothing is near it.
    EXPECT_EQ(labelTable(labels.cities),
              "name\tlongitude\tlatitude\twidth\tdisplay mode\n"
              "Capital\t0.000\t0.000\t10.00\t1\n"
              "Metropolis\t20.000\t0.000\t10.00\t2\n"
              "Neighbour\t21.000\t0.000\t10.00\t1\n"
              "Southtown\t20.000\t-0.440\t2.00\t1\n");

    ASSERT_EQ(labels.countries.size(), 1u);
    const Label& country = labels.countries[0];
    EXPECT_EQ(country.name, "Test Islands");
    EXPECT_DOUBLE_EQ(country.width, 8);
    // The capital sits in the country's middle, so the country's name has to move off it.
    EXPECT_NEAR(std::hypot(country.position.lon, country.position.lat), 0.9, 0.5);
}

/// A baked name as the globe shows it: from which zoom level, and over which pixels from its point.
struct ShownName {
    Label label;
    double zoomLevel;
    double left;
    double right;
};

std::vector<ShownName> bakedNames() {
    std::vector<ShownName> names;
    for (const bool isCity : {false, true}) {
        const auto zoomLevels = isCity ? std::array{1.1, 0.94, 0.88, 0.83} : std::array{0.98, 0.92, 0.77, 0.62};
        std::istringstream table(
            core::readFile(engine::packagedResourceFolder() + (isCity ? "/earth/cities.txt" : "/earth/countries.txt")));
        Label label;
        std::getline(table, label.name);
        int mode = 0;
        // std::ws eats the line end left after the last number; the name runs to the tab, as it
        // may contain blanks.
        while (std::getline(table >> std::ws, label.name, '\t') >> label.position.lon >> label.position.lat >>
               label.width >> mode) {
            // The three comparisons add up to an index: a city of width 2 gets 1, thus 0.94, and
            // one of width 10 gets 3, thus 0.83.
            const double zoomLevel = zoomLevels.at((label.width >= 0.5) + (label.width >= 2.6) + (label.width >= 5));
            // Counts characters, not bytes, by passing over UTF-8 continuation bytes: "São Paulo"
            // has 10 bytes and 9 characters.
            const auto letters = static_cast<double>(
                std::count_if(label.name.begin(), label.name.end(), [](char c) { return (c & 0xC0) != 0x80; }));
            // Country names are centred on their point. A city's name stands right of it, "Paris"
            // from -2 to 40.5, or left of it in mode 2, from -45.5 to 2.
            if (!isCity)
                names.push_back({label, zoomLevel, -4.5 * letters, 4.5 * letters});
            else if (mode == 2)
                names.push_back({label, zoomLevel, -13 - 6.5 * letters, 2});
            else
                names.push_back({label, zoomLevel, -2, 8 + 6.5 * letters});
        }
    }
    return names;
}

struct Pixel {
    double x;
    double y;
};

/// The globe camera's true perspective on a screen 800 pixels high.
Pixel project(LonLat point, LonLat camera, double zoomLevel) {
    constexpr double toRadians = std::numbers::pi / 180;
    const double lon = (point.lon - camera.lon) * toRadians;
    const double lat = point.lat * toRadians;
    const double tilt = camera.lat * toRadians;
    const double towards = std::sin(tilt) * std::sin(lat) + std::cos(tilt) * std::cos(lat) * std::cos(lon);
    const double up = std::cos(tilt) * std::sin(lat) - std::sin(tilt) * std::cos(lat) * std::cos(lon);
    // 400 / tan 25° is the focal length in pixels. The camera stands 3 globe radii from the centre
    // at level 0 and 1.15 at level 1; less `towards`, that is the point's depth.
    const double scale = 400 / std::tan(25 * toRadians) / (3 * std::pow(1.15 / 3, zoomLevel) - towards);
    return {std::cos(lat) * std::sin(lon) * scale, up * scale};
}

bool overlap(const ShownName& a, const ShownName& b, LonLat camera) {
    // The two names are on the screen together only from the higher level on.
    const double zoomLevel = std::max(a.zoomLevel, b.zoomLevel);
    const Pixel p = project(a.label.position, camera, zoomLevel);
    const Pixel q = project(b.label.position, camera, zoomLevel);
    if (std::abs(p.x) > 640 || std::abs(p.y) > 400) return false;
    return std::abs(p.y - q.y) < 12 && p.x + a.left < q.x + b.right && q.x + b.left < p.x + a.right;
}

TEST(BakedEarth, NoTwoNamesOverlapOnTheScreen) {
    const std::vector<ShownName> names = bakedNames();
    // Keeps the test from passing on empty tables.
    ASSERT_GT(names.size(), 1000u);
    for (auto a = names.begin(); a != names.end(); ++a)
        for (auto b = names.begin(); b != a; ++b) {
            const auto [lon, lat] = a->label.position;
            if (std::abs(lat - b->label.position.lat) > 3 || std::abs(lon - b->label.position.lon) > 20) continue;
            // Perspective shifts points against each other, so each pair is viewed from 15 camera
            // positions around one of its names.
            for (const double east : {-12, -6, 0, 6, 12})
                for (const double north : {-6, 0, 6})
                    EXPECT_FALSE(overlap(*a, *b, {lon + east, lat + north})) << a->label.name << ", " << b->label.name;
        }
}

TEST(BakedEarth, WellKnownPlacesAreNamedWhereTheyLie) {
    const std::vector<ShownName> names = bakedNames();
    const struct {
        const char* name;
        LonLat near;
        double within;
        double zoomLevel;
    } places[] = {
        {"France", {2.5, 47}, 2, 0.62},
        {"United States", {-99, 39}, 6, 0.62},
        {"Russia", {100, 62}, 15, 0.62},
        {"Fiji", {178, -17.8}, 0.5, 0.92},
        {"Malta", {14.4, 35.9}, 0.2, 0.98},
        {"Paris", {2.35, 48.85}, 0.01, 0.83},
        {"São Paulo", {-46.64, -23.55}, 0.01, 0.83},
        {"Lagos", {3.39, 6.45}, 0.01, 0.83},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const ShownName& shown) { return shown.label.name == place.name; });
        ASSERT_NE(found, names.end());
        EXPECT_NEAR(found->label.position.lon, place.near.lon, place.within);
        EXPECT_NEAR(found->label.position.lat, place.near.lat, place.within);
        EXPECT_EQ(found->zoomLevel, place.zoomLevel);
    }
}

}  // namespace
}  // namespace bake
