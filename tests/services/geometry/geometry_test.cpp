/*
 * Checks the geometry behind coverage areas: points in polygons, the thinning of long lines, the
 * choice of a thinned level for a pixel size, teleport distances and where a line enters a sphere.
 * keepsItsShape is the yardstick for thinning, and both the simplifier and the levels are held to
 * it. raggedArc gives them a line whose wobble is known, so the number of points that should
 * remain can be foreseen. The random walk has a fixed seed, so a failure comes back on the next
 * run.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "services/geometry/footprint_utils.h"
#include "services/geometry/intersections.h"
#include "services/geometry/line_levels.h"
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
    // At latitude 8 the notch runs from longitude 2 to 8. The left part holds 0 up to but not
    // including 2, and the right part 8 up to but not including 10, so (2, 8) is outside and (8,
    // 8) inside.
    const std::pair<Coordinate, bool> cases[] = {
        {{5, 2}, true},  {{15, 5}, false}, {{-5, 5}, false}, {{0, 5}, true},  {{10, 5}, false},
        {{5, 0}, true},  {{1, 8}, true},   {{3, 8}, false},  {{7, 8}, false}, {{8, 8}, true},
        {{2, 8}, false}, {{7, 5}, true},   {{0, 10}, false},
    };
    // The second pass runs with the first point repeated at the end, which closes the ring and
    // must change no answer.
    for (int pass = 0; pass < 2; ++pass, ring.push_back(ring.front()))
        for (const auto& [point, inside] : cases)
            EXPECT_EQ(FootprintUtils::IsPointInside(point.longitude, point.latitude, Polygon(ring)), inside)
                << point.ToString();
    EXPECT_FALSE(FootprintUtils::IsPointInside(0, 0, Polygon({})));
}

TEST(FootprintUtils, OnlyTheMainCoverageOfAnyFeatureCounts) {
    model::Footprint footprint = *support::boxFootprint("", 0, 0, 10, 10);
    // The boxes lie apart, so the point (25, 5) can only be found through this second feature.
    model::KAVFeature& second = footprint.features.emplace_back(support::boxFootprint("", 20, 0, 30, 10)->features[0]);
    EXPECT_TRUE(FootprintUtils::IsPointInside(25, 5, footprint));

    // With -1 in the list next to 1 the feature no longer counts, and neither does it with an
    // empty list.
    second.properties.largest_footprint = {{"1"}, {"-1"}};
    EXPECT_FALSE(FootprintUtils::IsPointInside(25, 5, footprint));
    second.properties.largest_footprint.clear();
    EXPECT_FALSE(FootprintUtils::IsPointInside(25, 5, footprint));
}

/// Whether `kept` is `line` less some points, each of which lies within `tolerance` of the line that takes its place.
::testing::AssertionResult keepsItsShape(const std::vector<Coordinate>& line, const std::vector<Coordinate>& kept,
                                         float tolerance) {
    if (kept.empty() || kept.front() != line.front() || kept.back() != line.back())
        return ::testing::AssertionFailure() << "the ends are lost";
    size_t from = 0;
    for (size_t k = 1; k < kept.size(); ++k) {
        // Looks only past the previous kept point, so a point that was moved, made up or put out
        // of order is not found and `to` becomes line.size().
        const size_t to = std::find(line.begin() + from + 1, line.end(), kept[k]) - line.begin();
        if (to == line.size()) return ::testing::AssertionFailure() << "kept point " << k << " is not the line's next";
        const glm::dvec2 a = kept[k - 1].toVector2(), b = kept[k].toVector2();
        // The limit holds only where points were left out. Long steps of the line itself are
        // allowed, since thinning adds no points.
        if (to > from + 1 && glm::distance(a, b) > LineSimplifier::LONGEST_STEP_DEGREES)
            return ::testing::AssertionFailure() << "a step to kept point " << k << " is too long";
        for (size_t i = from + 1; i < to; ++i) {
            const glm::dvec2 p = line[i].toVector2();
            // Clamped to the stretch between a and b, so a point beyond either end is measured to
            // that end. Without this, a spike along the line's own direction would seem to lie on
            // it.
            const double along = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
            // The small extra factor allows for rounding.
            if (glm::distance(p, a + along * (b - a)) > tolerance * 1.0001)
                return ::testing::AssertionFailure() << "point " << i << " lies too far from the line";
        }
        from = to;
    }
    return ::testing::AssertionSuccess();
}

/// An arc of 25° round (0, 40) by steps of some 0.0009°, whose every other point stands out by a hundredth of a degree.
std::vector<Coordinate> raggedArc(int points) {
    std::vector<Coordinate> arc;
    for (int i = 0; i < points; ++i) {
        // Even points lie at radius 25 and odd ones at 25.01. 20,000 points span 0.6 radians,
        // which is an arc about 15° long.
        const double angle = 0.00003 * i, radius = 25 + (i % 2 ? 0.01 : 0);
        arc.emplace_back(static_cast<float>(radius * std::cos(angle)),
                         static_cast<float>(40 + radius * std::sin(angle)));
    }
    return arc;
}

TEST(LineSimplifier, LeavesOutOnlyPointsNearTheLineThatTakesTheirPlace) {
    constexpr float TOLERANCE = LineSimplifier::INVISIBLE_DEGREES;
    // A ragged walk: long smooth stretches, sharp turns and wobbles larger and smaller than the tolerance.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-1, 1);
    std::vector<Coordinate> line{{10, 40}};
    float heading = 0;
    for (int i = 0; i < 20'000; ++i) {
        // A turn of up to 2 radians every 500 points, and a drift of up to 0.01 in between.
        heading += i % 500 == 0 ? 2 * uniform(random) : 0.01f * uniform(random);
        // The wobble changes every 1,000 points: at i = 500 it is up to 0.3 of the tolerance and
        // may vanish, at i = 1,500 up to three times the tolerance and has to show.
        const float wobble = (i / 1000 % 2 ? 3 : 0.3f) * TOLERANCE * uniform(random);
        line.push_back(line.back().withOffset(0.002f * std::cos(heading), 0.002f * std::sin(heading) + wobble));
    }
    const std::vector<Coordinate> kept = LineSimplifier::simplify(line);
    EXPECT_LT(kept.size(), line.size() / 2);
    EXPECT_TRUE(keepsItsShape(line, kept, TOLERANCE));

    // Its points go to and fro by more than their steps, so that most are kept only where the tolerance is finer than
    // the steps: past the wobble, only the arc's bend is.
    const std::vector<Coordinate> arc = raggedArc(20'000);
    // One more than the arc has, so the first tolerance passes even if it leaves out a single
    // point or none.
    size_t before = arc.size() + 1;
    for (const float tolerance : {0.0005f, 0.004f, 0.008f, 0.015f}) {
        const std::vector<Coordinate> simplified = LineSimplifier::simplify(arc, tolerance);
        EXPECT_TRUE(keepsItsShape(arc, simplified, tolerance)) << tolerance;
        EXPECT_LT(simplified.size(), before) << tolerance;
        before = simplified.size();
    }
    EXPECT_GT(LineSimplifier::simplify(arc, 0.0005f).size(), arc.size() * 9 / 10);
    EXPECT_LT(LineSimplifier::simplify(arc, 0.004f).size(), arc.size() / 4);
    // An arc of about 15° in steps of at most half a degree needs at least 30 of them, so 100
    // leaves room for the bend.
    EXPECT_LT(before, 100U) << "a step every half a degree";

    // The spike's tip lies 0.2° past the line's end, so it must stay. In the jump, leaving out a
    // point would make a step of nearly 360°. The straight line of 0.8° needs one point between
    // its ends, as in 0, 0.4, 0.8.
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

TEST(LineLevels, APixelGetsTheCoarsestLevelWithinHalfOfIt) {
    // A pixel size of zero or NAN falls back to the finest level, and a huge one stops at the
    // last. For 0.0101 the limit is half of it, 0.00505, and level 4 is the coarsest within that.
    const std::pair<float, int> cases[] = {
        {0, 0},
        {NAN, 0},
        {0.0019f, 0},   // Finer than the finest.
        {0.0101f, 4},   // The nearest view on a screen 800 pixels high.
        {0.1336f, 12},  // The whole globe on it.
        {10, LineLevels::COUNT - 1},
    };
    for (const auto& [pixel, level] : cases) EXPECT_EQ(LineLevels::levelFor(pixel), level) << pixel;

    // Starts at 0.002 because below the finest level there is nothing to choose: half of 0.0019 is
    // already finer than level 0. Steps of 1% come close to each change of level from both sides.
    for (float pixel = 0.002f; pixel < 0.4f; pixel *= 1.01f) {
        const int level = LineLevels::levelFor(pixel);
        EXPECT_LE(LineLevels::tolerance(level), pixel / 2) << pixel;
        // The last level has no coarser one to compare with.
        if (level + 1 < LineLevels::COUNT) {
            EXPECT_GT(LineLevels::tolerance(level + 1), pixel / 2) << pixel;
        }
    }
}

TEST(LineLevels, EachLevelKeepsWhatItsTolerancePermitsAndTheCoarserOnesAreSmall) {
    const std::vector<Coordinate> arc = raggedArc(30'000);
    std::vector<Coordinate> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const std::vector<Polygon> polygons{Polygon(arc), Polygon(square)};

    const std::vector<LinesAtLevel> levels = LineLevels::levelsOf(polygons);
    ASSERT_GE(levels.size(), 2U);
    EXPECT_EQ(levels.front().level, 0);
    size_t before = SIZE_MAX;
    // Levels may be left out of the result, so the tolerance comes from the entry's own level and
    // not from its index.
    for (const auto& [level, lines] : levels) {
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_TRUE(keepsItsShape(arc, lines[0], LineLevels::tolerance(level))) << level;
        EXPECT_EQ(lines[1].size(), 5U) << "corners stay at every level";
        // Each level given has at most a quarter of the points of the one before: if the first
        // kept all 30,005, the next could have 7,501 at most.
        EXPECT_LE(4 * (lines[0].size() + lines[1].size()), before) << level;
        before = lines[0].size() + lines[1].size();
    }
    // Every point stands out by more than the finest level's tolerance; the coarsest keeps only the arc.
    EXPECT_GT(levels.front().lines[0].size(), arc.size() * 9 / 10);
    EXPECT_LT(levels.back().lines[0].size(), arc.size() / 100);
}

TEST(TeleportUtils, TheReferenceDistanceHasAFloorAndCrossesTheDateLine) {
    const auto reach = [](const std::vector<float>& longitudes) {
        std::vector<model::TeleportPtr> teleports;
        for (float longitude : longitudes)
            teleports.push_back(std::make_shared<model::Teleport>(model::TeleportFields{.longitude = longitude}));
        return TeleportUtils::CalculateReferenceDistance(teleports, {-170, 0});
    };
    EXPECT_FLOAT_EQ(reach({}), 19.5f);
    // From -170 this teleport is only 10° away, too near to lift the result above the floor that
    // an empty list also gives.
    EXPECT_FLOAT_EQ(reach({-160}), 19.5f);
    // Seen from -170, the teleport at 170 is 20° away across the date line; the long way round
    // would be 340°.
    EXPECT_FLOAT_EQ(reach({-100, 170}), 26);
}

TEST(Intersections, GiveWhereTheWholeLineEntersTheSphere) {
    const auto entry = [](Vector3 origin, Vector3 direction) {
        // The sphere has its centre at (1, 0, 0) and radius 2, so a line through the centre along
        // z enters at z = -2. The first case has a direction of length 4, so it need not be
        // normalised.
        return Intersections::lineSphereIntersection({origin, direction}, {1, 0, 0}, 2);
    };
    EXPECT_EQ(entry({1, 0, -5}, {0, 0, 4}), Vector3(1, 0, -2));
    // The origin is the centre itself, so the entry lies behind it and is still given: the line
    // counts in both directions.
    EXPECT_EQ(entry({1, 0, 0}, {0, 0, 1}), Vector3(1, 0, -2));
    // This line passes 3 from the centre and misses the radius of 2. The next has no direction and
    // so gives no point.
    EXPECT_EQ(entry({1, 3, -5}, {0, 0, 1}), std::nullopt);
    EXPECT_EQ(entry({1, 0, -5}, {0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace kav::utils
