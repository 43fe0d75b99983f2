#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <random>

#include "services/geometry/footprint_utils.h"
#include "services/geometry/intersections.h"
#include "services/geometry/line_simplifier.h"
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

TEST(LineSimplifier, LeavesOutOnlyPointsNearTheLineThatTakesTheirPlace) {
    constexpr float TOLERANCE = LineSimplifier::INVISIBLE_DEGREES;
    // A ragged walk: long smooth stretches, sharp turns and wobbles larger and smaller than the tolerance.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-1, 1);
    std::vector<Coordinate> line{{10, 40}};
    float heading = 0;
    for (int i = 0; i < 20'000; ++i) {
        heading += i % 500 == 0 ? 2 * uniform(random) : 0.01f * uniform(random);
        const float wobble = (i / 1000 % 2 ? 3 : 0.3f) * TOLERANCE * uniform(random);
        line.push_back(line.back().withOffset(0.002f * std::cos(heading), 0.002f * std::sin(heading) + wobble));
    }

    const std::vector<Coordinate> kept = LineSimplifier::simplify(line);
    EXPECT_LT(kept.size(), line.size() / 2);
    EXPECT_EQ(kept.back(), line.back());
    size_t from = 0;
    for (size_t k = 1; k < kept.size(); ++k) {
        const size_t to = std::find(line.begin() + from + 1, line.end(), kept[k]) - line.begin();
        ASSERT_LT(to, line.size()) << "kept points are the line's own, in order";
        const glm::dvec2 a = kept[k - 1].toVector2(), b = kept[k].toVector2();
        EXPECT_TRUE(to == from + 1 || glm::distance(a, b) <= LineSimplifier::LONGEST_STEP_DEGREES);
        for (size_t i = from + 1; i < to; ++i) {
            const glm::dvec2 p = line[i].toVector2();
            const double along = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
            ASSERT_LE(glm::distance(p, a + along * (b - a)), TOLERANCE * 1.0001) << i;
        }
        from = to;
    }

    const struct {
        const char* name;
        std::vector<Coordinate> line;
        size_t kept;
    } cases[] = {
        {"a spike that comes back", {{0, 0}, {0.3f, 0}, {0.1f, 0}}, 3},
        {"a jump over 180°", {{179.9f, 0}, {179.95f, 0}, {-179.9f, 0}, {-179.85f, 0}}, 4},
        {"a straight line, in steps no longer than half a degree",
         {{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0.8f, 0}},
         3},
        {"two points", {{0, 0}, {0, 0}}, 2},
    };
    for (const auto& each : cases) EXPECT_EQ(LineSimplifier::simplify(each.line).size(), each.kept) << each.name;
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
