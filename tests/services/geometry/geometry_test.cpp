#include <gtest/gtest.h>

#include "services/geometry/footprint_utils.h"
#include "services/geometry/intersections.h"
#include "services/geometry/teleport_utils.h"
#include "support/fleet/small_fleet.h"

namespace kav::utils {
namespace {

using engine::Vector3;
using model::Coordinate;
using model::Polygon;

TEST(FootprintUtils, ARingOwnsItsLeftAndLowerEdgesWhetherClosedOrNot) {
    // A square with a notch from the top down to (5, 5).
    std::vector<Coordinate> ring = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    const std::pair<Coordinate, bool> cases[] = {
        {{5, 2}, true},  {{15, 5}, false}, {{-5, 5}, false}, {{0, 5}, true},  {{10, 5}, false},
        {{5, 0}, true},  {{1, 8}, true},   {{3, 8}, false},  {{7, 8}, false}, {{8, 8}, true},
        {{2, 8}, false}, {{7, 5}, true},   {{0, 10}, false},
    };
    for (int pass = 0; pass < 2; ++pass, ring.push_back(ring.front()))
        for (const auto& [point, inside] : cases)
            EXPECT_EQ(FootprintUtils::IsPointInside(point.longitude, point.latitude, Polygon(ring)), inside)
                << point.ToString();
    EXPECT_FALSE(FootprintUtils::IsPointInside(0, 0, Polygon({})));
}

TEST(FootprintUtils, OnlyTheMainCoverageOfAnyFeatureCounts) {
    model::Footprint footprint = *support::boxFootprint("", 0, 0, 10, 10);
    model::KAVFeature& second = footprint.features.emplace_back(support::boxFootprint("", 20, 0, 30, 10)->features[0]);
    EXPECT_TRUE(FootprintUtils::IsPointInside(25, 5, footprint));

    second.properties.largest_footprint = {{"1"}, {"-1"}};
    EXPECT_FALSE(FootprintUtils::IsPointInside(25, 5, footprint));
    second.properties.largest_footprint.clear();
    EXPECT_FALSE(FootprintUtils::IsPointInside(25, 5, footprint));
}

TEST(TeleportUtils, TheReferenceDistanceHasAFloorAndCrossesTheDateLine) {
    const auto reach = [](const std::vector<float>& longitudes) {
        std::vector<model::TeleportPtr> teleports;
        for (float longitude : longitudes)
            teleports.push_back(std::make_shared<model::Teleport>(model::TeleportFields{.longitude = longitude}));
        return TeleportUtils::CalculateReferenceDistance(teleports, {-170, 0});
    };
    EXPECT_FLOAT_EQ(reach({}), 19.5f);
    EXPECT_FLOAT_EQ(reach({-160}), 19.5f);
    EXPECT_FLOAT_EQ(reach({-100, 170}), 26);
}

TEST(Intersections, GiveWhereTheWholeLineEntersTheSphere) {
    const auto entry = [](Vector3 origin, Vector3 direction) {
        return Intersections::lineSphereIntersection({origin, direction}, {1, 0, 0}, 2);
    };
    EXPECT_EQ(entry({1, 0, -5}, {0, 0, 4}), Vector3(1, 0, -2));
    EXPECT_EQ(entry({1, 0, 0}, {0, 0, 1}), Vector3(1, 0, -2));
    EXPECT_EQ(entry({1, 3, -5}, {0, 0, 1}), std::nullopt);
    EXPECT_EQ(entry({1, 0, -5}, {0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace kav::utils
