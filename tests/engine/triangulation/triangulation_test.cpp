/*
 * Checks triangulation by the signed area of its result, by the layout of vertices and triangles,
 * and by random rings. Summing signed areas exposes both gaps and triangles wound the wrong way.
 */
#include "engine/triangulation/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/errors.h"

namespace engine {
namespace {

using Points = std::vector<Vector2>;

/// Clockwise triangles count against it.
double areaOf(const Triangulation& triangulation) {
    // Half the cross product of two edges is the area of a triangle, negative if its corners run
    // clockwise. at() throws if an index points past the vertices.
    double area = 0;
    for (const auto& corners : triangulation.triangles) {
        const Vector2 a = triangulation.vertices.at(corners[1]) - triangulation.vertices.at(corners[0]);
        const Vector2 b = triangulation.vertices.at(corners[2]) - triangulation.vertices.at(corners[0]);
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(Triangulation, FillsExactlyWhatIsInsideTheRing) {
    const struct {
        const char* name;
        Points ring;
        double area;
    } cases[] = {
        {"concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10},
        {"clockwise, with repeats", {{0, 0}, {0, 2}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}, 4},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2},
        {"keyhole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}, 12},
        {"there and back", {{0, 0}, {2, 0}, {2, 2}, {0, 0}, {2, 2}, {2, 0}}, 0},
        {"straight", {{0, 0}, {1, 1}, {3, 3}}, 0},
        {"one point", {{1, 1}}, 0},
        {"nothing", {}, 0},
    };
    // The bow tie has two triangles of area 1 that must both count, though its loops run in
    // opposite directions. The keyhole is a square of 16 less a hole of 4, joined by a seam walked
    // twice.
    for (const auto& each : cases) EXPECT_NEAR(areaOf(triangulate(each.ring)), each.area, 1e-5) << each.name;
}

TEST(Triangulation, UsesInnerPointsAndKeepsTheOrderOfItsInput) {
    // The repeated first point stays in the vertices and the inner point comes last. Joining the
    // centre to the four sides gives four triangles.
    const Triangulation result = triangulate(Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, Points{{1, 1}});
    EXPECT_EQ(result.vertices, (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 1}}));
    EXPECT_EQ(result.triangles.size(), 4U);
}

TEST(Triangulation, SurvivesScribblesAndRefusesTheHopeless) {
    // The fixed seed yields the same rings on every run, so the index printed on failure
    // identifies one.
    std::mt19937 random(1);
    // On a coarse lattice, points coincide and edges overlap or meet in one place all the time.
    const auto scribble = [&](size_t length, unsigned lattice) {
        Points ring(length);
        for (Vector2& point : ring) point = Vector2{random() % lattice, random() % lattice} * 0.1f;
        return ring;
    };
    for (unsigned i = 0; i < 500; ++i) {
        const double area = areaOf(triangulate(scribble(3 + i % 40, 3 + i % 8)));
        // The widest lattice has 10 steps of 0.1, so no ring covers more than 0.9 * 0.9 = 0.81.
        EXPECT_TRUE(area >= -1e-6 && area <= 0.811) << i;
    }
    EXPECT_THROW(triangulate(scribble(3000, 1000)), core::ArgumentError);
    EXPECT_THROW(triangulate(Points{{0, 0}, {1, 0}, {NAN, 1}}), core::ArgumentError);
}

}  // namespace
}  // namespace engine
