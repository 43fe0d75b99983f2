/*
 * Drives a footprints manager through whole loads and deletions, then checks the meshes of
 * outlines and surfaces by measuring them. The manager's tests request footprints by name, run
 * frames until the wanted one is shown, and compare the manager's child objects and the visible
 * icons with what should be left. Loads go on over many frames, so a result may be read only after
 * such a wait. The mesh tests need no scene: they build from rings of coordinates and judge the
 * triangles by signed area and by how many of them cover a chosen point.
 */
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <filesystem>
#include <numbers>

#include "core/files.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "infrastructure/container/bindings.h"
#include "model/json/geometry_converters.h"
#include "model/json/json_serializer.h"
#include "services/icons/earth_icon_manager.h"
#include "support/fleet/fleet_test.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/footprints/footprint_lines_view.h"
#include "view/globe/footprints/footprint_view.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/lines/line_meshes.h"
#include "view/globe/lines/mesh_levels.h"

namespace kav::view::orbitalPage::footprints {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Passed by address as the surface template in plainView. The tests find the object made here as
// child 0 of the view.
FootprintSurface& plainSurface(SceneObject& parent) {
    SceneObject& object = parent.addChild();
    object.add<MeshRenderer>({._material = Material::flat(WHITE)});
    return object.add<FootprintSurface>();
}

FootprintView& plainView(SceneObject& parent) {
    SceneObject& object = parent.addChild();
    object.add<MeshRenderer>();
    object.add<utils::LineMesh>();
    object.add<FootprintLinesView>({._lineMaterial = Material::flat(WHITE)});
    return object.add<FootprintView>({._footPrintSurfaceTemplate = &plainSurface});
}

class FootprintsTest : public support::FleetTest {
protected:
    // Both members are initialised before this body runs, so the manager already exists here,
    // still without its dependencies. The config must be registered before they are injected. The
    // queued tasks are then run out, so that a test starts with none pending.
    FootprintsTest() {
        context.Register(tarvo::Bindings::ForType<common::EarthModelConfig>().ImplementedByInstance(config));
        context.InjectDependencies(manager);
        finishQueuedTasks();
    }

    void create(const std::string& name) { manager.createFootprint(fleet.footprint(name), false); }
    // Gives a reference to the stored geometry, not a copy, so a test can alter a footprint before
    // it calls create.
    model::Footprint& geometry(const std::string& name) { return *fleet.geometries.at(fleet.footprint(name)->id); }

    /// The queue is in order, so all before it have ended too.
    void waitUntilShown(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it. The view is looked
        // up anew on each try, because it may not exist yet, and it counts as shown once its
        // renderer is enabled.
        ASSERT_TRUE(runUntil([&] {
            const SceneObject* view = manager.object().findDescendant(name);
            return view && view->get<MeshRenderer>().enabled();
        }));
        runSeconds(0.6);
    }

    // Names come in the order of the manager's children, so an ElementsAre on them checks order as
    // well as presence. A view whose renderer is off is still listed, as in "europe (unseen)".
    std::vector<std::string> views() const {
        std::vector<std::string> names;
        for (const auto& view : manager.object().children())
            names.push_back(view->name() + (view->get<MeshRenderer>().enabled() ? "" : " (unseen)"));
        return names;
    }

    size_t iconCount() { return service<services::earthIconManager::EarthIconManager>().visibleIcons().size(); }

    // The same 3 and 8 are passed to buildMesh directly in the mesh tests. The reference below is
    // bound to a component under root(), so the scene owns the manager and the fixture does not.
    common::EarthModelConfig config{3, 8};
    FootprintsManager& manager = root().addChild().add<FootprintsManager>({._footprintViewTemplate = &plainView});
};

TEST_F(FootprintsTest, ALoadIsDroppedOnlyForItsOwnFootprint) {
    // Five requests leave two views: alps is deleted before a frame has run, lost comes to
    // nothing, and the second europe adds no second view. Waiting for the last one, wide, means
    // that the others have been dealt with.
    for (const char* name : {"europe", "alps", "lost", "europe", "wide"}) create(name);
    manager.deleteFootprint(fleet.footprint("alps"));
    waitUntilShown("wide");
    EXPECT_THAT(views(), ElementsAre("europe", "wide"));
    EXPECT_EQ(iconCount(), 4U) << "a title and a level each";

    // Requesting a footprint already on show puts it behind wide instead of keeping its old place
    // or doubling it. Three views with two icons each make the 6 below.
    create("europe");
    create("alps");
    waitUntilShown("alps");
    EXPECT_THAT(views(), ElementsAre("wide", "europe", "alps"));
    EXPECT_EQ(iconCount(), 6U);
}

TEST_F(FootprintsTest, AFootprintSlowToComeHoldsUpNoOther) {
    // The request for wide never gets its answer, so its load is still open when europe is shown
    // and when wide itself is deleted. Loading alps afterwards shows that the deletion of a
    // waiting footprint does not block the queue either.
    content.unanswered.insert("footprint wide");
    create("wide");
    create("europe");
    waitUntilShown("europe");
    manager.deleteFootprint(fleet.footprint("wide"));
    create("alps");
    waitUntilShown("alps");
    EXPECT_THAT(views(), ElementsAre("europe", "alps"));
}

TEST_F(FootprintsTest, RemovalAtAnyMomentLeavesNothingAndTheQueueGoesOn) {
    // Each round lets the load run a different number of frames, 0 to 9, before the deletion, so
    // that it is interrupted at different stages. The load of alps that follows in the same round
    // proves that the queue still moves, and both must be gone before the next round.
    for (int frames = 0; frames < 10; ++frames) {
        create("europe");
        runFrames(frames);
        manager.deleteFootprint(fleet.footprint("europe"));
        // Two stalled frames outlast the fade, while the build has hardly moved on.
        for (int stalls = 0; stalls < 2; ++stalls) {
            clock->advance(1);
            runFrames();
        }
        create("alps");
        waitUntilShown("alps");
        manager.deleteFootprint(fleet.footprint("alps"));
        runSeconds(0.6);
        EXPECT_THAT(views(), IsEmpty()) << frames;
        EXPECT_EQ(iconCount(), 0U);
    }
}

TEST_F(FootprintsTest, ABrokenFootprintFailsAlone) {
    // Three kinds of bad data: a longitude that is finite but absurd, a latitude that is not a
    // number, and a changed index for the largest footprint. Each must end in one logged failure,
    // hence the 3 below, while wide, last in the queue, still appears.
    geometry("europe").features[0].geometry.polygons[0].coordinates[1].longitude = 1e30f;
    geometry("atlantic").features[0].geometry.polygons[0].coordinates[1].latitude = NAN;
    geometry("alps").features[0].properties.largest_footprint[0].index = "7";
    for (const char* name : {"europe", "atlantic", "alps", "wide"}) create(name);
    waitUntilShown("wide");
    EXPECT_EQ(console.take("Task execution failed"), 3);
    EXPECT_THAT(views(), ElementsAre("europe (unseen)", "atlantic (unseen)", "wide"));

    // A view whose build failed stays as an unseen object until its footprint is deleted, and
    // deletion must work on it as on a finished one.
    manager.deleteFootprint(fleet.footprint("europe"));
    runSeconds(0.6);
    EXPECT_THAT(views(), ElementsAre("atlantic (unseen)", "wide"));
}

TEST_F(FootprintsTest, ARaggedFootprintIsDrawnInAllItsDetailOnlyNearAtHand) {
    // A ring of 25° round (10, 45), every other point a hundredth of a degree out.
    std::vector<model::Coordinate> ring;
    for (int i = 0; i <= 100'000; ++i) {
        // The factor 0.8 below flattens the ring, which spans about -15° to 35° in longitude and
        // 25° to 65° in latitude. The last index, 100,000, is even and a full turn on, so the last
        // point falls back on the first and closes the ring, 100,001 points in all.
        const double angle = 2 * std::numbers::pi * i / 100'000, radius = 25 + (i % 2 ? 0.01 : 0);
        ring.emplace_back(static_cast<float>(10 + radius * std::cos(angle)),
                          static_cast<float>(45 + 0.8 * radius * std::sin(angle)));
    }
    geometry("wide").features[0].geometry.polygons[0] = model::Polygon(ring);
    SceneObject& eye = root().addChild("camera");
    eye.add<Camera>({._fieldOfView = 50});
    // The distance is measured from the globe's centre in radii: 3 is far off, 1.001 a thousandth
    // of a radius above the ground. The frame run at the end lets the scene react to the new place
    // before anything is checked.
    const auto lookFrom = [&](model::Coordinate place, float distance) {
        eye.transform().setLocalPosition(utils::CoordinateToWorldConverter::createPoint(place) * distance);
        eye.transform().lookAt(Vector3(0));
        runFrames();
    };
    lookFrom({10, 45}, 3);

    create("wide");
    waitUntilShown("wide");
    SceneObject& view = *manager.object().findDescendant("wide");
    // The view itself carries the outline and its first child the surface, so both go through the
    // same checks.
    for (SceneObject* shape : {&view, &view.child(0)}) {
        const auto& levels = shape->get<utils::MeshLevels>().levels();
        ASSERT_GT(levels.size(), 1U);
        EXPECT_FALSE(levels.front().mesh) << "the finest is made only when drawn, " << shape->name();
        // A finest outline has six indices a point, and a finest surface at least three.
        const size_t drawn = shape->get<MeshRenderer>().mesh()->indexCount();
        // For 100,001 points this allows at most 15,000 indices, a twentieth of the least that a
        // full finest surface would need.
        EXPECT_LT(drawn * 20, 3 * ring.size()) << shape->name();
    }

    // Just above its edge, where every wobble shows.
    lookFrom({35, 45}, 1.001f);
    for (SceneObject* shape : {&view, &view.child(0)}) {
        // Held by reference, so that the condition below sees the mesh appear when a later frame
        // fills in the level. A copy would stay null and the wait would run out.
        const auto& finest = shape->get<utils::MeshLevels>().levels().front().mesh;
        ASSERT_TRUE(runUntil([&] { return finest && shape->get<MeshRenderer>().mesh() == finest; })) << shape->name();
    }
    // Both only round the ground in view, with each of the points there.
    const utils::GlobeCap seen = view.get<utils::MeshLevels>().inView(*eye.find<Camera>());
    // Counts the ring's points on the ground that the levels themselves report as in view, so the
    // bounds below follow the camera and need no fixed number.
    const auto inView = static_cast<size_t>(std::ranges::count_if(ring, [&](model::Coordinate point) {
        return seen.holds(utils::CoordinateToWorldConverter::createPoint(point));
    }));
    const size_t outline = view.get<MeshRenderer>().mesh()->indexCount();
    const size_t surface = view.child(0).get<MeshRenderer>().mesh()->indexCount();
    // Without points in view the lower bounds below would prove nothing. From 11 points on they
    // bite: at least 66 indices for the outline and 27 for the surface, since filling n points
    // takes n - 2 triangles.
    EXPECT_GT(inView, 10U);
    EXPECT_GE(outline, 6 * inView);
    EXPECT_GE(surface, 3 * (inView - 2));
    // The finest meshes must also stay under the 15,000 indices allowed from afar, which they can
    // do only by leaving out the ring beyond the view.
    for (const size_t indices : {outline, surface}) EXPECT_LT(indices * 20, 3 * ring.size());
    lookFrom({10, 45}, 3);
    for (SceneObject* shape : {&view, &view.child(0)})
        EXPECT_FALSE(shape->get<utils::MeshLevels>().levels().front().mesh) << "let go when far, " << shape->name();
}

TEST(FootprintCenter, LiesInTheFootprintEvenAcrossTheDateLine) {
    // Makes a box from the equator to 20°N without labels, so the centre has to come from the
    // shape alone, and its latitude is 10.
    const auto untitled = [](float west, float east) {
        model::Footprint footprint = *support::boxFootprint("", west, 0, east, 20);
        footprint.labels.clear();
        footprint.features[0].geometry.polygons[0].coordinates.resize(4);
        return footprint;
    };
    EXPECT_EQ(FootprintsManager::getFootprintCenter(untitled(-30, 10)), model::Coordinate(-10, 10));
    // From 170 eastwards to -150 is 40°, so the middle is 190, written as -170. The next case
    // gives the same box with its east edge as 210 and must agree. A plain mean of 170 and -150
    // would give 10, on the other side of the globe.
    EXPECT_EQ(FootprintsManager::getFootprintCenter(untitled(170, -150)), model::Coordinate(-170, 10));
    EXPECT_EQ(FootprintsManager::getFootprintCenter(untitled(170, 210)), model::Coordinate(-170, 10));
    EXPECT_EQ(FootprintsManager::getFootprintCenter(untitled(0, INFINITY)), std::nullopt);

    model::Footprint uncovered = untitled(0, 10);
    uncovered.features[0].properties.largest_footprint.clear();
    EXPECT_EQ(FootprintsManager::getFootprintCenter(uncovered), std::nullopt);
}

/// On the unit globe; a triangle that faces inwards counts against it.
float outwardArea(const MeshBuilder& mesh) {
    // Indices are read three at a time, so their number must be a multiple of three. Half the
    // cross product is the triangle's area along its normal, and corner 0, a unit vector, serves
    // as the outward direction, which is close enough while triangles are small.
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
        area += glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)) / 2;
    }
    return area;
}

// Adds up the strips between each edge and the equator, width in radians times the sine of the
// middle latitude. A box 10° wide from the equator to 20°N gives 0.1745 * 0.342 = 0.0597. The last
// point is not joined to the first, so the ring must repeat it, and longitudes are taken as they
// stand, so they must not jump at 180°. The sign only tells the direction and is dropped.
float areaOnGlobe(const model::Polygon& ring) {
    float area = 0;
    for (size_t i = 1; i < ring.coordinates.size(); ++i) {
        const Vector2 a = ring.coordinates[i - 1].toVector2() * DEGREES_TO_RADIANS;
        const Vector2 b = ring.coordinates[i].toVector2() * DEGREES_TO_RADIANS;
        area += (b.x - a.x) * std::sin((a.y + b.y) / 2);
    }
    return std::abs(area);
}

TEST(FootprintSurface, ARingThatJumpsAtTheDateLineIsFilledTheShortWayAndABeltAllRound) {
    struct Case {
        std::vector<model::Coordinate> ring;
        bool allRound;
    };
    // The first two are the same box, 10° wide across 180°, once open and once closed with a point
    // on either side of the jump. The third has corners at -180 and 180 too, but spans the full
    // 360° and must not collapse to nothing.
    const Case cases[] = {
        {{{175, 0}, {-175, 0}, {-175, 10}, {175, 10}}, false},
        {{{175, 0}, {180, 0}, {-180, 0}, {-175, 0}, {-175, 10}, {175, 10}, {175, 0}}, false},
        {{{-180, 0}, {180, 0}, {180, 10}, {-180, 10}}, true},
    };
    for (const auto& [ring, allRound] : cases) {
        const MeshBuilder mesh = FootprintSurface::buildMesh(model::Polygon(ring), 3, 8);
        // Longitudes near 0 have a positive x and those near 180 a negative one, so a box filled
        // the long way round would be caught here.
        const auto isOnFarSide = [](const Vector3& vertex) { return vertex.x > 0; };
        EXPECT_FALSE(mesh.indices.empty());
        EXPECT_EQ(std::any_of(mesh.vertices.begin(), mesh.vertices.end(), isOnFarSide), allRound);
    }
}

/// The triangles of the mesh that the line from the globe's centre through the point passes.
int coverings(const MeshBuilder& mesh, const Vector3& point) {
    int count = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices.at(mesh.indices[i]);
        const Vector3 b = mesh.vertices.at(mesh.indices[i + 1]);
        const Vector3 c = mesh.vertices.at(mesh.indices[i + 2]);
        // The sign tells on which side of the plane through the globe's centre and an edge the
        // point lies. A point within the triangle has the same sign for all three edges.
        const auto side = [&](const Vector3& from, const Vector3& to) { return glm::dot(glm::cross(from, to), point); };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        // The first test drops triangles on the opposite half of the globe, which the line
        // backwards would hit. Either sign is accepted, so this does not notice a triangle facing
        // inwards; outwardArea does. A point exactly on a shared edge counts for both triangles,
        // so samples should avoid edges.
        if (glm::dot(a, point) > 0 && ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))) ++count;
    }
    return count;
}

TEST(FootprintSurface, ARingRoundAPoleCoversItsCapOnceAndEvenly) {
    // Gives 360 points a degree apart without repeating the first, and wraps them into -180 to
    // 180: from 100 eastwards, the point at 181 becomes -179.
    const auto parallel = [](float latitude, float from, float by) {
        std::vector<model::Coordinate> ring;
        for (int i = 0; i < 360; ++i) ring.emplace_back(std::remainder(from + by * i, 360.f), latitude);
        return ring;
    };
    auto closedThroughPole = parallel(75, -180, 1);
    // Runs up the 180° line to the pole and back down to the start, as flat map data closes a cap.
    // These extra edges enclose no ground, and the outline check at the end of the loop rejects
    // any vertex on them.
    closedThroughPole.insert(closedThroughPole.end(), {{180, 75}, {180, 90}, {-180, 90}, {-180, 75}});
    auto closedAtItsStart = parallel(75, 100, 1);
    closedAtItsStart.push_back(closedAtItsStart.front());
    const struct {
        const char* name;
        std::vector<model::Coordinate> ring;
        float latitude;
    } cases[] = {
        {"75°N eastwards", parallel(75, -180, 1), 75},
        {"75°N from 100°E, closed", closedAtItsStart, 75},
        {"60°S westwards", parallel(-60, 180, -1), -60},
        {"a cap closed through the pole at 180°", closedThroughPole, 75},
    };
    // 360 / 16 / 8 is 2.8125°, or about 0.049 radians, so the area limit below comes to about
    // 0.0024.
    constexpr float GRID_RADIANS = 360.f / 16 / 8 * DEGREES_TO_RADIANS;
    for (const auto& [name, ring, latitude] : cases) {
        SCOPED_TRACE(name);
        const MeshBuilder mesh = FootprintSurface::buildMesh(model::Polygon(ring), 3, 8);
        // A cap beyond a latitude has the area 2π(1 - sin latitude) on the unit globe, about 0.214
        // for 75°. Triangles that face inwards would pull the ratio below 1.
        EXPECT_NEAR(outwardArea(mesh) / (2 * PI * (1 - std::sin(std::abs(latitude) * DEGREES_TO_RADIANS))), 1, 0.01);

        int holes = 0, overlaps = 0;
        for (float above = 0.3f; above < 90 - std::abs(latitude); above += 2.3f)
            for (float longitude = -179.7f; longitude < 180; longitude += 3.7f) {
                // Moves from the ring towards its own pole: for -60 and 0.3 above it samples
                // -60.3.
                const float at = std::copysign(std::abs(latitude) + above, latitude);
                const int count = coverings(mesh, view::utils::CoordinateToWorldConverter::createPoint(longitude, at));
                holes += count == 0;
                overlaps += count > 1;
            }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(overlaps, 0);

        float largest = 0, deepest = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
            largest = std::max(largest, glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2);
            // How far the middle of the flat triangle lies below the unit sphere, as a share of
            // the radius.
            deepest = std::max(deepest, 1 - glm::length(corner(0) + corner(1) + corner(2)) / 3);
        }
        EXPECT_LT(largest, GRID_RADIANS * GRID_RADIANS) << "no triangle is larger than a cell of the earth's grid";
        EXPECT_LT(deepest, 0.001f) << "none sinks into the earth";

        model::Footprint footprint;
        footprint.features.emplace_back().geometry.polygons.emplace_back(ring);
        const auto outline = FootprintLinesView::createLinesMesh(footprint).buildMesh();
        for (const Vector3& vertex : outline->vertices())
            ASSERT_NEAR(std::asin(vertex.y) * RADIANS_TO_DEGREES, latitude, 0.01) << "the outline keeps to the ring";
    }
}

TEST(FootprintSurface, ARingRoundAPoleTakesTheSmallerCapWhereverItsPointsLie) {
    // Round the north pole at 10°N, in a few points, but for a dip to 30°S drawn in many.
    std::vector<model::Coordinate> ring;
    for (int i = 0; i < 10; ++i) ring.emplace_back(-150 + 30 * i, 10);
    // Runs from 150.1 over 180 to -150.1 and is lowest, -30°, at 180. These 599 points far
    // outnumber the 10 others and pull the mean latitude to about -15°, yet the northern side is
    // the smaller one and must be filled.
    for (int i = 1; i < 600; ++i)
        ring.emplace_back(std::remainder(150 + 0.1f * i, 360.f), 10 - 40 * std::sin(PI * i / 600));
    for (const bool westwards : {false, true}) {
        SCOPED_TRACE(westwards ? "westwards" : "eastwards");
        if (westwards) std::reverse(ring.begin(), ring.end());
        const MeshBuilder mesh = FootprintSurface::buildMesh(model::Polygon(ring), 3, 8);
        // Off the earth's grid, whose lines the triangles that shrink to a point at the pole run along.
        const auto coverings = [&](float longitude, float latitude) {
            // The lambda hides the function of the same name, hence the qualified call.
            return footprints::coverings(mesh,
                                         view::utils::CoordinateToWorldConverter::createPoint(longitude, latitude));
        };
        EXPECT_EQ(coverings(1.3f, 88.7f), 1);
        EXPECT_EQ(coverings(1.3f, 45.3f), 1);
        // At this longitude the dip reaches almost 30°S, so 20.3°S lies inside the ring and 35.3°S
        // outside.
        EXPECT_EQ(coverings(-178.7f, -20.3f), 1);
        EXPECT_EQ(coverings(-178.7f, -35.3f), 0);
        EXPECT_EQ(coverings(1.3f, -45.3f), 0);
        EXPECT_EQ(coverings(1.3f, -88.7f), 0);
    }
}

TEST(FootprintSurface, APartRoundTheGroundCoversItAsTheWholeDoesAndKeepsTheWholesBounds) {
    // A wobbly ring, one across 180°, and one round the north pole.
    const auto ring = [](float longitude, float latitude, float radius) {
        std::vector<model::Coordinate> points;
        for (int i = 0; i <= 1200; ++i) {
            // Forty waves of a tenth of the radius: a ring of 20° swings between 18° and 22°, so
            // its edge inside a 4° cap is never a plain arc.
            const float angle = 2 * PI * static_cast<float>(i) / 1200,
                        wobble = radius * (1 + 0.1f * std::sin(40 * angle));
            points.emplace_back(std::remainder(longitude + wobble * std::cos(angle), 360.f),
                                latitude + 0.8f * wobble * std::sin(angle));
        }
        return model::Polygon(points);
    };
    const auto around = [](float longitude, float latitude, float degrees) {
        return utils::GlobeCap{view::utils::CoordinateToWorldConverter::createPoint(longitude, latitude),
                               degrees * DEGREES_TO_RADIANS};
    };
    std::vector<model::Coordinate> parallel;
    for (int i = 0; i <= 360; ++i) parallel.emplace_back(static_cast<float>(i - 180), 70 + std::sin(float(i)));
    const struct {
        const char* name;
        model::Polygon ring;
        utils::GlobeCap ground;
        bool cut;
    } cases[] = {
        {"on the edge", ring(10, 45, 20), around(30, 45, 4), true},
        {"inside", ring(10, 45, 20), around(10, 45, 4), true},
        {"outside", ring(10, 45, 20), around(80, 10, 4), true},
        {"on the edge, across 180°", ring(175, 0, 20), around(-165, 0, 4), true},
        {"round a pole", model::Polygon(parallel), around(0, 70, 4), false},
    };
    for (const auto& [name, polygon, ground, cut] : cases) {
        SCOPED_TRACE(name);
        const MeshBuilder whole = FootprintSurface::buildMesh(polygon, 3, 8);
        const MeshBuilder part = FootprintSurface::buildMesh(polygon, 3, 8, ground);
        // A part counts as cut when it has less than a quarter of the whole's indices. The ring
        // round the pole is expected not to shrink that far, but must pass the other checks all
        // the same.
        EXPECT_EQ(part.indices.size() * 4 < whole.indices.size(), cut);
        const Bounds bounds = part.createMesh()->bounds();
        // Compared exactly, not nearly: the bounds must not change when a part stands in for the
        // whole.
        EXPECT_EQ(bounds.min, whole.createMesh()->bounds().min);
        EXPECT_EQ(bounds.max, whole.createMesh()->bounds().max);
        // Off the earth's grid, along whose lines the triangles' edges run.
        int differ = 0, covered = 0;
        const model::Coordinate centre = view::utils::CoordinateToWorldConverter::toCoordinate(ground.centre);
        for (float x = -3.93f; x < 4; x += 0.31f)
            for (float y = -3.93f; y < 4; y += 0.31f) {
                const Vector3 point =
                    view::utils::CoordinateToWorldConverter::createPoint(centre.longitude + x, centre.latitude + y);
                // The samples fill a square, and those outside the round patch are skipped, since
                // a part answers only for its own ground.
                if (!ground.holds(point)) continue;
                const bool inWhole = coverings(whole, point) > 0;
                differ += (coverings(part, point) > 0) != inWhole;
                covered += inWhole;
            }
        EXPECT_EQ(differ, 0) << "of " << covered << " points covered";
        // Makes sure that agreement was tested on covered ground, except for the patch outside the
        // ring, where neither mesh may cover anything. The name is wrapped in a string_view to
        // compare its text and not its address.
        EXPECT_EQ(covered > 0, std::string_view(name) != "outside");
    }
}

TEST(SampleFootprints, EveryOneIsOutlinedAndFilledToItsEdge) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(KAV_SAMPLE_CONTOURS)) {
        SCOPED_TRACE(file.path().filename());
        const auto footprint = kav::utils::JsonSerializer::Deserialize<model::Footprint>(
            core::readFile(file.path()), kav::utils::geometryConverters());
        ASSERT_TRUE(footprint);
        EXPECT_NO_THROW(FootprintLinesView::createLinesMeshes(*footprint));
        // Each level of detail, not only the finest, has to fill its ring to within 1% of the area
        // reckoned from the ring itself.
        for (const model::Polygon* ring : mainCoverageOf(*footprint))
            for (const auto& [level, mesh] : FootprintSurface::buildMeshes(*ring, 3, 8))
                EXPECT_NEAR(outwardArea(mesh) / areaOnGlobe(*ring), 1, 0.01) << "level " << level;
        ++count;
    }
    // An empty or nearly empty folder would otherwise pass without testing anything.
    EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace kav::view::orbitalPage::footprints
