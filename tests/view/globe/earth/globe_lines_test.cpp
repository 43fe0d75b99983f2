/*
 * Checks the lines on the globe, from reading border files, through the builders that turn points
 * into meshes, to the levels of detail that MeshLevels swaps in as the camera moves. Readers and
 * builders are called directly, while the fixture tests place a camera, run frames and look at the
 * mesh that a shape's MeshRenderer holds. Finer levels are made on worker threads, so those tests
 * wait with runUntil(), and some hold a make back with a Gate to see what is drawn meanwhile.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <atomic>

#include "core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "model/places/connections.h"
#include "services/geometry/line_levels.h"
#include "support/engine_test.h"
#include "support/picture_test.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/earth/borders_view_controller.h"
#include "view/globe/footprints/footprint_lines_view.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/lines/mesh_levels.h"
#include "view/globe/links/connections_view.h"
#include "view/globe/links/orbital_link.h"

namespace kav::view {
namespace {

using namespace engine;
using namespace orbitalPage;
// Takes its base as a parameter, so that tests with and without a picture share the camera.
// Members of the base need `this->` here, because the base depends on the parameter.
template <class Test>
class GlobeCameraTest : public Test {
protected:
    /// Puts the globe camera that far from the globe's centre, and gives the level of detail that it wants there.
    int lookFrom(float distance) {
        // The camera is added on the first call and moved by later ones. A test that never calls
        // this can add a camera of its own.
        if (!_eye) {
            _eye = &this->root().addChild("camera");
            _eye->add<Camera>({._fieldOfView = 50});
        }
        _eye->transform().setLocalPosition({0, 0, -distance});
        _eye->transform().lookAt(Vector3(0));
        this->runFrames();
        // Lower levels are finer: the nearer the camera, the fewer degrees a pixel covers.
        return kav::utils::LineLevels::levelFor(utils::MeshLevels::pixelDegrees(*_eye->find<Camera>()));
    }

private:
    SceneObject* _eye = nullptr;
};
using GlobeLinesTest = GlobeCameraTest<support::EngineTest>;

/// While held, a make waits on its worker, so that what is drawn meanwhile can be seen whatever the threads' pace.
struct Gate {
    std::atomic<bool> held = false;
    // Returns at once when the gate is open, and otherwise sleeps until open() changes the value
    // and wakes it.
    void pass() const { held.wait(true); }
    void open() {
        held = false;
        // The new value has to be stored before this call: a waiter that wakes and still finds
        // true goes back to sleep.
        held.notify_all();
    }
    // A failed ASSERT leaves the test early. Opening here keeps a worker from waiting for good on
    // a gate that nobody opens.
    ~Gate() { open(); }
};
using LinePictureTest = GlobeCameraTest<support::PictureTest>;

// The layout is a 32-bit count and then four floats a border: longitude and latitude of one end,
// then of the other. The count is given apart from the numbers, so that a test can make the two
// disagree.
std::string bordersFile(std::int32_t count, const std::vector<float>& numbers) {
    return std::string(reinterpret_cast<const char*>(&count), sizeof count) +
           std::string(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
}

TEST(Borders, ADamagedFileIsRefused) {
    // The ends of the range, 180 and -90, are accepted, and the fifth number, beyond the one
    // border counted, is ignored.
    EXPECT_EQ(earth::readBorders(bordersFile(1, {180, -90, 179, -89, 7})).at(0).to, model::Coordinate(179, -89));
    EXPECT_TRUE(earth::readBorders(bordersFile(-1, {0})).empty());
    // In turn: too short for a count, a count far beyond the data, a latitude of 90, a longitude
    // below -180, and numbers that are not finite.
    for (const std::string& file :
         {std::string("ab"), bordersFile(INT32_MAX, {0, 0, 1, 1}), bordersFile(1, {0, 90, 0, 0}),
          bordersFile(1, {-181, 0, 0, 0}), bordersFile(1, {NAN, 0, 0, 0}), bordersFile(1, {0, 0, 0, INFINITY})})
        EXPECT_THROW(earth::readBorders(file), core::FormatError);
}

TEST(LineMeshBuilder, PolylinesStayApartAndAFullBuilderRefuses) {
    utils::LineMeshBuilder builder;
    const std::array segment{Vector3(1, 0, 0), Vector3(1, 2, 0)};
    int taken = 0;
    while (builder.addPoints(segment)) ++taken;
    // Each segment takes four vertices, so 16250 of them fill the builder with 65000. The next is
    // turned down by the return value, and what was taken before still makes a consistent mesh.
    EXPECT_EQ(taken, 16250);

    const auto mesh = builder.buildMesh();
    EXPECT_TRUE(mesh->isConsistent());
    // The normals carry the direction of the segment, at length one: from (1, 0, 0) to (1, 2, 0)
    // that is UP.
    EXPECT_EQ(mesh->normals(), std::vector(65000, UP));
}

TEST_F(LinePictureTest, ASegmentIsWidenedToItsWidthAcrossTheScreen) {
    SceneObject& eye = root().addChild("camera");
    eye.add<Camera>({._orthographic = true});
    eye.transform().setLocalPosition({0, 0, -10});
    SceneObject& line = root().addChild("line");
    utils::LineMeshBuilder builder;
    // One unit of the world covers one pixel under this camera, so the 120 units between these
    // points are expected as 120 pixels of ink.
    builder.addPoints(std::vector{Vector3(-60, 30, 0), Vector3(60, 30, 0)});
    auto material = std::make_shared<Material>(Shader{"line"}, RenderState{.blend = Blend::Alpha, .cull = Cull::None});
    material->setColor(WHITE);
    material->setFloat("_Width", 4);
    line.add<MeshRenderer>({std::move(builder).buildMesh({.readable = false}), material});

    draw();
    const Rect ink = inkBounds();
    EXPECT_NEAR(ink.width, 120, 2);
    EXPECT_NEAR(ink.height, 5, 1) << "its width and a pixel of smooth edge";
    EXPECT_NEAR(ink.y + ink.height / 2, 80, 1);
}

TEST(StripMeshBuilder, TheRibbonLiesAcrossItsPathAndRepeatsOncePerWidth) {
    utils::StripMeshBuilder builder;
    // A single point has no direction to lay a ribbon across, so it is refused.
    EXPECT_FALSE(builder.addPoints(std::array{RIGHT}, 1));
    EXPECT_TRUE(builder.addPoints(std::array{RIGHT, Vector3(1, 1, 0)}, 0.25f));
    const auto mesh = builder.buildMesh();
    // The path climbs along y at x = 1, and the ribbon lies flat on the globe, so it widens along
    // z, by 0.25 to each side.
    EXPECT_EQ(mesh->vertices(), (std::vector<Vector3>{{1, 0, -0.25}, {1, 0, 0.25}, {1, 1, -0.25}, {1, 1, 0.25}}));
    // The first texture coordinate counts the length in widths: 1 / 0.25 = 4.
    EXPECT_EQ(mesh->uv().back(), Vector2(4, 0));
}

TEST(FootprintOutline, NoPolygonIsLeftOutForItsSize) {
    // A zigzag, of which no point may be left out.
    std::vector<model::Coordinate> ring;
    // The latitude alternates between 0 and 0.01, so no three neighbours lie on one line and
    // thinning out the points would change the shape.
    for (int i = 0; i < 20001; ++i) ring.emplace_back(i * 0.01f, i % 2 * 0.01f);
    model::Footprint footprint;
    footprint.features.emplace_back().geometry.polygons.assign(3, model::Polygon(ring));
    // Each ring has 20000 segments of four vertices, 80000 in all, and three rings make 240000,
    // well over the 65000 at which a plain LineMeshBuilder is full.
    EXPECT_EQ(footprints::FootprintLinesView::createLinesMesh(footprint).buildMesh()->vertices().size(), 240000U);
}

TEST_F(GlobeLinesTest, AShapeIsDrawnInTheDetailThatItsPixelsOnTheGroundShow) {
    SceneObject& eye = root().addChild("camera");
    auto& camera = eye.add<Camera>({._fieldOfView = 50});
    // Stands in for the fixture's function of the same name, because this test also needs the
    // camera itself to measure with.
    const auto lookFrom = [&](float distance) {
        eye.transform().setLocalPosition({0, 0, -distance});
        eye.transform().lookAt(Vector3(0));
        runFrames();
    };
    // Of two points a tenth of a degree apart right under the camera.
    const auto measuredPixel = [&] {
        const Vector3 a = camera.worldToScreenPoint({0, 0, -1});
        const Vector3 b = camera.worldToScreenPoint(utils::CoordinateToWorldConverter::createPoint(-90, 0.1f));
        // Degrees divided by the pixels between the two points gives degrees a pixel, the same
        // unit as pixelDegrees().
        return 0.1f / glm::distance(Vector2(a), Vector2(b));
    };

    SceneObject& shape = root().addChild("shape");
    shape.add<MeshRenderer>();
    const auto fine = std::make_shared<Mesh>(), coarse = std::make_shared<Mesh>();
    shape.add<utils::MeshLevels>().setLevels({{0, fine}, {8, coarse}});
    // The distances go in and out by turns, so each change of level is seen in both directions.
    for (const auto& [distance, drawn] : {std::pair(3.f, coarse), {1.15f, fine}, {2.f, coarse}, {1.2f, fine}}) {
        lookFrom(distance);
        EXPECT_NEAR(utils::MeshLevels::pixelDegrees(camera) / measuredPixel(), 1, 0.01) << distance;
        EXPECT_EQ(shape.get<MeshRenderer>().mesh(), drawn) << distance;
    }
}

TEST_F(GlobeLinesTest, AFinerLevelIsMadeWhenTheCameraNeedsItAndLetGoWhenItIsFarAgain) {
    // The last call leaves the camera far away, so the shape below starts out with its coarse
    // mesh.
    const int near = lookFrom(1.1f), middle = lookFrom(1.5f), far = lookFrom(3);
    ASSERT_LT(near, middle);
    ASSERT_LT(middle, far);

    SceneObject& shape = root().addChild("shape");
    // A reference to the renderer's own pointer, so it follows each swap of the mesh without being
    // fetched again.
    const auto& drawn = shape.add<MeshRenderer>().mesh();
    // Counted on the workers and read by the test, hence atomic.
    std::atomic<int> made = 0;
    Gate gate;
    gate.held = true;
    const auto maker = [&made, &gate] {
        return [&made, &gate](const utils::GlobeCap&) {
            ++made;
            gate.pass();
            return std::make_shared<Mesh>();
        };
    };
    const auto coarse = std::make_shared<Mesh>();
    auto& levels = shape.add<utils::MeshLevels>();
    // A level without a mesh is made by its function when the camera calls for it. The coarsest
    // comes ready, so there is something to draw from the start.
    levels.setLevels({{near, nullptr, maker()}, {middle, nullptr, maker()}, {far, coarse}});
    const auto& finest = levels.levels()[0].mesh;
    const auto& between = levels.levels()[1].mesh;
    EXPECT_EQ(drawn, coarse);

    lookFrom(1.1f);
    EXPECT_EQ(drawn, coarse) << "until the finest is made";
    gate.open();
    ASSERT_TRUE(runUntil([&] { return finest && drawn == finest; }));
    EXPECT_FALSE(between) << "nothing in between is made";
    lookFrom(1.5f);
    ASSERT_TRUE(runUntil([&] { return between && drawn == between; }));
    EXPECT_TRUE(finest) << "one level off, the finest is kept";
    lookFrom(3);
    EXPECT_EQ(drawn, coarse);
    EXPECT_FALSE(finest) << "two levels off";
    EXPECT_TRUE(between);
    // One make for the finest and one for the middle level. Going back out to the coarse mesh made
    // nothing.
    EXPECT_EQ(made, 2);

    gate.held = true;
    lookFrom(1.1f);
    // The middle level was kept on the way out, so it fills in here instead of the coarse one.
    EXPECT_EQ(drawn, between) << "the nearest that is made";
    gate.open();
    ASSERT_TRUE(runUntil([&] { return drawn == finest; }));
    // The finest was let go at the far distance, so its function has to run a third time.
    EXPECT_EQ(made, 3);
}

TEST_F(GlobeLinesTest, TheNextFinerMeshIsBegunOnlyOnceTheLastHasBeenDrawn) {
    const int near = lookFrom(1.1f);

    // A make that has begun holds a copy of its shape's token.
    struct Shape {
        std::shared_ptr<int> token = std::make_shared<int>();
        const utils::MeshLevels* levels = nullptr;
        // The shape and the function stored in its level hold one copy each, so a third means that
        // a make is under way. Once the mesh has come that copy may be gone, so the mesh itself
        // counts too.
        bool begun() const { return token.use_count() > 2 || levels->levels().front().mesh; }
        bool drawn() const {
            const auto& finest = levels->levels().front().mesh;
            return finest && levels->object().get<MeshRenderer>().mesh() == finest;
        }
    };
    std::array<Shape, 2> shapes;
    for (Shape& shape : shapes) {
        SceneObject& object = root().addChild("shape");
        object.add<MeshRenderer>();
        auto& levels = object.add<utils::MeshLevels>();
        levels.setLevels(
            {{near, nullptr, [token = shape.token](const utils::GlobeCap&) { return std::make_shared<Mesh>(); }},
             {near + 4, std::make_shared<Mesh>()}});
        shape.levels = &levels;
    }
    // Exactly one make has begun, before any frame has run. Which of the two it is stays open, so
    // the shapes are told apart by what they did.
    ASSERT_NE(shapes[0].begun(), shapes[1].begun());
    const Shape& first = shapes[0].begun() ? shapes[0] : shapes[1];
    const Shape& second = shapes[0].begun() ? shapes[1] : shapes[0];

    // It comes at the end of a frame, and is held twice until the next has drawn it.
    ASSERT_TRUE(runUntil([&] { return first.drawn(); }));
    runFrames();
    EXPECT_FALSE(second.begun()) << "while the first is being drawn";
    runFrames();
    EXPECT_TRUE(second.begun());
    EXPECT_TRUE(runUntil([&] { return second.drawn(); }));
}

TEST_F(LinePictureTest, AFinerMeshIsDrawnOnlyOnceTheGraphicsSideHasItAllAPieceAFrame) {
    const int near = lookFrom(1.1f);

    // Some twelve megabytes, more than a frame takes.
    std::atomic<const Mesh*> made = nullptr;
    SceneObject& shape = root().addChild("shape");
    const auto& drawn = shape.add<MeshRenderer>().mesh();
    const auto coarse = std::make_shared<Mesh>();
    shape.add<utils::MeshLevels>().setLevels({{near, nullptr,
                                               [&made](const utils::GlobeCap&) {
                                                   auto mesh = std::make_shared<Mesh>();
                                                   // A million points of twelve bytes each. The single
                                                   // triangle below is enough to make it a mesh that
                                                   // can be drawn.
                                                   mesh->setVertices(std::vector<Vector3>(1'000'000, Vector3(0)));
                                                   mesh->setTriangles({0, 1, 2});
                                                   // Lets the test ask the renderer about this mesh
                                                   // before the level has put it on the shape.
                                                   made = mesh.get();
                                                   return mesh;
                                               }},
                                              {near + 4, coarse}});
    ASSERT_TRUE(runUntil([&] { return made && renderer().preloading(*made); }));
    int frames = 0;
    // The coarse mesh has to stay for each frame of the upload. More than one such frame shows
    // that the mesh went over in pieces.
    for (; renderer().preloading(*made); ++frames) {
        EXPECT_EQ(drawn, coarse);
        runFrames();
    }
    EXPECT_GT(frames, 1);
    // The swap takes one more frame after the upload has ended.
    runFrames();
    EXPECT_EQ(drawn.get(), made.load());
}

TEST_F(GlobeLinesTest, TheShapesUnderAnotherAreMadeFinerBeforeIt) {
    const int near = lookFrom(1.1f), far = lookFrom(3);

    // Filled by the makes in the order they run, and read only after both meshes have arrived.
    std::vector<std::string> made;
    SceneObject& outline = root().addChild("outline");
    SceneObject& surface = outline.addChild("surface");
    std::vector<const utils::MeshLevels*> shapes;
    for (SceneObject* shape : {&outline, &surface}) {
        shape->add<MeshRenderer>();
        auto& levels = shape->add<utils::MeshLevels>();
        levels.setLevels({{near, nullptr,
                           [&made, name = shape->name()](const utils::GlobeCap&) {
                               made.push_back(name);
                               return std::make_shared<Mesh>();
                           }},
                          {far, std::make_shared<Mesh>()}});
        shapes.push_back(&levels);
    }
    lookFrom(1.1f);
    ASSERT_TRUE(runUntil([&] { return shapes[0]->levels()[0].mesh && shapes[1]->levels()[0].mesh; }));
    // The outline was set up first, yet the surface below it in the scene comes first.
    EXPECT_EQ(made, (std::vector<std::string>{"surface", "outline"}));
}

TEST_F(GlobeLinesTest, NearAtHandOnlyTheGroundInViewIsMadeAndMovingTowardsItsEdgeMakesItAgain) {
    SceneObject& eye = root().addChild("camera");
    const auto& camera = eye.add<Camera>({._fieldOfView = 50});
    const auto lookAt = [&](float longitude) {
        eye.transform().setLocalPosition(utils::CoordinateToWorldConverter::createPoint(longitude, 0) * 1.1f);
        eye.transform().lookAt(Vector3(0));
        runFrames();
    };
    lookAt(0);
    const int near = kav::utils::LineLevels::levelFor(utils::MeshLevels::pixelDegrees(camera));

    // A ring along the equator, a point a degree.
    std::vector<Vector3> equator;
    for (int longitude = -180; longitude <= 180; ++longitude)
        equator.push_back(utils::CoordinateToWorldConverter::createPoint(static_cast<float>(longitude), 0));
    // Holds what the latest make cut out of the ring, and is replaced by each new make.
    std::vector<std::vector<Vector3>> made;
    Gate gate;
    SceneObject& shape = root().addChild("shape");
    const auto& drawn = shape.add<MeshRenderer>().mesh();
    auto& levels = shape.add<utils::MeshLevels>();
    levels.setLevels({{near, nullptr,
                       [&](const utils::GlobeCap& around) {
                           gate.pass();
                           // Keeps only the stretches of the ring that lie in the cap handed to
                           // this make.
                           made = footprints::FootprintLinesView::within({equator}, around);
                           return std::make_shared<Mesh>();
                       },
                       true},
                      {near + 4, std::make_shared<Mesh>()}});
    const auto& finest = levels.levels()[0].mesh;
    const Mesh* coarse = levels.levels()[1].mesh.get();
    const auto madeLongitudes = [&] {
        const auto longitude = [&](const Vector3& point) {
            // The ring starts at -180 with a point a degree, so index 190 stands for longitude 10.
            // This relies on within() handing back the ring's own points unchanged, as they are
            // compared exactly.
            return static_cast<float>(std::find(equator.begin(), equator.end(), point) - equator.begin()) - 180;
        };
        std::vector<std::pair<float, float>> spans;
        for (const auto& line : made) spans.emplace_back(longitude(line.front()), longitude(line.back()));
        return spans;
    };

    ASSERT_TRUE(runUntil([&] { return finest && drawn == finest; }));
    // The angle is measured at the globe's centre, from the middle of the view to its edge. The
    // two bounds below keep the longitudes checked later apart from each other.
    const float seen = levels.inView(camera).radians * RADIANS_TO_DEGREES;
    ASSERT_GT(seen, 1);
    ASSERT_LT(seen, 30);
    ASSERT_EQ(made.size(), 1u) << "one stretch, round the view";
    const auto [west, east] = madeLongitudes().front();
    EXPECT_LT(west, -seen) << "it reaches past the view";
    EXPECT_GT(east, seen);
    EXPECT_GT(west, -90) << "the far side is not made";
    EXPECT_LT(east, 90);

    // Well within what was made, nothing is made again; nearer its edge, it is made again, and drawn meanwhile.
    const Mesh* first = finest.get();
    // An eighth of the view's radius is a small step. The extra frames give an unwanted make the
    // time to show itself.
    lookAt(seen / 8);
    runFrames(3);
    EXPECT_EQ(finest.get(), first);
    // Closed before the camera moves, or the new mesh could arrive before the old one is seen to
    // be drawn still.
    gate.held = true;
    lookAt(seen * 0.4f);
    EXPECT_EQ(drawn.get(), first);
    gate.open();
    ASSERT_TRUE(runUntil([&] { return finest.get() != first; }));
    EXPECT_EQ(drawn, finest);
    // Off it, the coarser level is drawn until the one round the new view has come.
    gate.held = true;
    lookAt(120);
    // What was made round longitude 0 ends before 90 degrees east, so it has nothing to show at
    // 120.
    EXPECT_EQ(drawn.get(), coarse);
    gate.open();
    ASSERT_TRUE(runUntil([&] { return drawn == finest; }));
    const auto [west2, east2] = madeLongitudes().front();
    EXPECT_LT(west2, 120 - seen);
    EXPECT_GT(east2, 120 + seen);
    EXPECT_GT(west2, 30) << "what was first in view is let go";
}

TEST_F(GlobeLinesTest, TheWholeFibreNetworkIsDrawnAndTheLastSwitchWins) {
    SceneObject& object = root().addChild();
    const auto material = Material::flat(TRANSPARENT);
    auto& view = object.add<ConnectionsView>(
        {._lineMesh = object.add<utils::LineMesh>(), ._material = material, ._fadeDuration = 1});
    model::Connections network;
    // Three paths of 20000 segments, at four vertices a segment, give the 240000 expected below.
    // The points all coincide and are counted all the same.
    network.paths.assign(3, {std::vector<model::Coordinate>(20001)});

    view.show(network);
    runSeconds(0.5);
    view.hide();
    runSeconds(0.5);
    // Each switch comes halfway through a fade of one second. After 1.1 seconds the last one must
    // have run its full course, with nothing left over from the hide before it.
    view.show(network);
    runSeconds(1.1);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(material->color().a, 1);
    EXPECT_EQ(object.get<MeshRenderer>().mesh()->vertices().size(), 240000U);

    view.hide();
    runSeconds(1.1);
    // The object is switched off only when the fade out is complete.
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(GlobeLinesTest, ALinkReplacesTheLastAndComesDownOnceItHasGoneUp) {
    SceneObject& object = root().addChild();
    auto& link =
        object.add<links::OrbitalLink>({.AltitudeRatio = 0.5f, .Steps = 5, .LineMaterial = Material::flat({})});
    // Moves the clock off zero, so that a start time not counted from the moment of building would
    // be noticed.
    runSeconds(1);
    link.Build({10, 10}, {20, 20}, 30);
    link.Build({0, 0}, {0, 90}, 90);
    const double now = gameTime();
    runFrames();

    ASSERT_EQ(object.childCount(), 2U);
    const auto& down = object.child(1).get<MeshRenderer>();
    // The way down starts above longitude 90, the last argument of Build(), at 1 + 0.5 radii, and
    // ends on the ground at the north pole.
    EXPECT_LT(glm::distance(down.mesh()->vertices().front(), Vector3(0, 0, 1.5f)), 1e-5f);
    EXPECT_LT(glm::distance(down.mesh()->vertices().at(13), UP), 1e-5f);
    // The way up takes the first half second, and the way down starts when it is over and takes
    // the next.
    EXPECT_NEAR(down.material()->getFloat("_StartTime"), now + 0.5, 1e-4);
    EXPECT_NEAR(down.material()->animatedUntil(), now + 1, 1e-4);
}

}  // namespace
}  // namespace kav::view
