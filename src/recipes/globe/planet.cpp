/*
 * Assembles everything that belongs to the globe itself: sunlight, ground tiles, air, borders,
 * orbit line, footprints, fibre lines and orbital links. The materials come from one helper that
 * turns a place in the painting order into render state, and most are warmed up while the scene is
 * being built, so that their shaders need not wait for the first drawing. Tiles and footprints are
 * handed over as templates, functions that their managers call with a parent to get a new object.
 * The sun is made first, since the atmosphere refers to it.
 */
#include "recipes/globe/planet.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "recipes/theme.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/earth/atmosphere_ring.h"
#include "view/globe/earth/borders_view_controller.h"
#include "view/globe/earth/earth_sector.h"
#include "view/globe/earth/earth_tint_controller.h"
#include "view/globe/earth/earth_view.h"
#include "view/globe/earth/orbit_ring.h"
#include "view/globe/earth/sun_controller.h"
#include "view/globe/earth/tile_texture_preloader.h"
#include "view/globe/footprints/footprint_lines_view.h"
#include "view/globe/footprints/footprint_view.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/labels/city_label_masker.h"
#include "view/globe/lines/line_mesh_builders.h"
#include "view/globe/links/connections_view.h"
#include "view/globe/links/orbital_link.h"
#include "view/globe/links/static_markers_manager.h"

namespace kav::recipes {

using namespace engine;
using namespace view::orbitalPage;
using namespace view::orbitalPage::earth;
using namespace view::orbitalPage::footprints;
using view::utils::DpiDependentLineWidth;
using view::utils::LineMesh;

namespace {

constexpr Color LIMB = Color::hex(0x4590F5);
constexpr Color GLOW = Color::hex(0x2A7FF0);
constexpr float GLOW_DEGREES = 50;

/// The order of painting. The earth is convex and the shaders know its horizon, so nothing here needs a depth buffer.
enum class Coat { Air, Ground, Coverage, Borders, Contours, Fibre, Orbit, Link };

// The place of a coat in the enum decides both when and how it is painted. Borders, for example,
// is 3, so it is drawn at OPAQUE_QUEUE + 3 with alpha blending, while Air and Ground are opaque.
// Moving an entry, or adding one before Ground, therefore changes the blending as well as the
// order. With depth testing off, the queue is what keeps borders above the ground.
std::shared_ptr<Material> paint(const char* shader, Coat coat, Cull cull) {
    return std::make_shared<Material>(Shader{shader}, RenderState{
                                                          .queue = OPAQUE_QUEUE + static_cast<int>(coat),
                                                          .blend = coat <= Coat::Ground ? Blend::Opaque : Blend::Alpha,
                                                          .depthTest = false,
                                                          .depthWrite = false,
                                                          .cull = cull,
                                                      });
}

/// A segment, with the channels of every line.
std::shared_ptr<const Mesh> sampleLine() {
    // Two points are enough, because the mesh is there for its vertex layout and not for its
    // shape.
    view::utils::LineMeshBuilder builder;
    builder.addPoints(std::vector{RIGHT, UP});
    return builder.buildMesh();
}

// Each call makes a material of its own, so recolouring one kind of line leaves the others as they
// are. Borders, contours and fibre lie on the ground and set _OnGround to 1; orbit and link hang
// above it and set 0. A new coat of ground lines has to be added to that test.
std::shared_ptr<Material> linePaint(Coat coat, Color color) {
    auto material = paint("line", coat, Cull::None);
    material->setColor(color);
    material->setFloat("_OnGround", coat == Coat::Borders || coat == Coat::Contours || coat == Coat::Fibre ? 1 : 0);
    // The warm-up uses a mesh with the channels of real lines, and needs a current render system
    // by the time the recipe runs.
    RenderSystem::current().warmUp(material, sampleLine());
    return material;
}

// Used by the warm-up in makePlanet and by the footprint surfaces, so that what is warmed up has
// the same shader and state as what is drawn later.
std::shared_ptr<Material> coveragePaint() {
    return paint("footprint", Coat::Coverage, Cull::Back);
}

/// Pixels at 96 dpi, and twice as many at 300.
DpiDependentLineWidth lineWidth(float pixels) {
    return {._minLineWidth = pixels, ._referenceLineWidth = 2 * pixels};
}

/// It rides with the camera, a little up and to the left, so that no footprint lies in the dark.
SunController& sun(SceneObject& camera) {
    // The mount holds the fixed tilt, and the controller sits on the child, so that the sun's own
    // rotation stays apart from the offset to the camera.
    SceneObject& mount = camera.addChild("sun mount");
    mount.transform().setLocalRotation(eulerRotation(16, 20, 0));
    SceneObject& object = mount.addChild("sun");
    object.add<DirectionalLight>();
    auto& controller = object.add<SunController>({._speed = 8, ._initialRotationDuration = 2});
    // This stops the controller alone; the object and its light stay active.
    controller.setEnabled(false);
    return controller;
}

/// With the channels of a tile.
std::shared_ptr<const Mesh> sampleTile() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({RIGHT, UP, FORWARD});
    mesh->setUv({{0, 0}, {1, 0}, {0, 1}});
    mesh->setNormals({RIGHT, UP, FORWARD});
    // Each tangent is at right angles to the normal of the same vertex: UP to RIGHT, FORWARD to UP
    // and RIGHT to FORWARD.
    mesh->setTangents({Vector4(UP, 1), Vector4(FORWARD, 1), Vector4(RIGHT, 1)});
    mesh->setTriangles({0, 1, 2});
    return mesh;
}

// Prepares the ground material once and returns a function that builds one tile from it. The
// warm-up runs on a copy, so the placeholder textures do not end up on the material that the tiles
// start from.
Template<EarthSector> tileTemplate(const TextureRepository& textures) {
    const auto ground = paint("earth", Coat::Ground, Cull::Back);
    ground->setColor("_LimbColor", LIMB);
    // With textures of the tiles' kinds, since a software rasteriser compiles a shader for each.
    const auto sample = ground->copy();
    // A blank bitmap of 4 by 4 will do, as what counts is the number of channels and the mipmaps.
    // The colour texture has mipmaps to agree with the options of the colour folder in earthView;
    // if those change, this should follow.
    const auto picture = [](int channels, bool mipmaps) {
        return std::make_shared<Texture>(Bitmap(4, 4, channels), TextureOptions{.mipmaps = mipmaps, .readable = false});
    };
    sample->setMainTexture(picture(3, true));
    sample->setTexture("_Normals", picture(3, false));
    RenderSystem::current().warmUp(sample, sampleTile());
    // Both captures are copies, so the template keeps the material alive and can be called long
    // after this function has returned. All tiles are given the same base material.
    return [ground, textures](SceneObject& parent) -> EarthSector& {
        SceneObject& tile = parent.addChild("sector");
        tile.add<MeshRenderer>();
        auto& geometry = tile.add<EarthSectorGeometry>({._baseMaterial = ground, ._textureRepository = textures});
        return tile.add<EarthSector>({._geometry = geometry});
    };
}

AtmosphereRing& atmosphere(SceneObject& parent, SceneObject& sun) {
    const auto sky = paint("atmosphere", Coat::Air, Cull::None);
    sky->setColor("_SpaceColor", theme::SPACE);
    sky->setColor("_LimbColor", LIMB);
    sky->setColor("_GlowColor", GLOW);
    // The glow's end as a distance from the centre in globe radii: a tangent that touches the
    // globe 50 degrees away reaches 1 / cos(50°), about 1.56. The ring below gets the same limit
    // in degrees, so both have to come from GLOW_DEGREES.
    sky->setFloat("_GlowEnd", 1 / std::cos(GLOW_DEGREES * DEGREES_TO_RADIANS));
    RenderSystem::current().warmUp(sky);

    SceneObject& ring = parent.addChild("atmosphere");
    ring.add<MeshRenderer>({._material = sky, ._culled = false});
    return ring.add<AtmosphereRing>({
        ._radialSectorCount = 96,
        ._distanceSectorCount = 14,
        ._endRadius = GLOW_DEGREES,
        ._sun = sun,
        ._skyMaterial = sky,
        ._atmoColor = {0.75f, 0.58f, 0.475f},
        ._ESun = 9,
        ._kr = 0.0005f,
        ._km = 0.0001f,
    });
}

OrbitRing& orbit(SceneObject& parent) {
    SceneObject& ring = parent.addChild("orbit");
    // Members in braces are evaluated in the order written, so the line mesh is on the object
    // before the OrbitRing that refers to it.
    return ring.add<OrbitRing>({
        ._orbitDistance = ORBIT_RADIUS,
        ._segmentCount = 180,
        ._lineMesh = ring.add<LineMesh>(),
        ._material = linePaint(Coat::Orbit, WHITE.withAlpha(0.36f)),
        ._lineWidth = lineWidth(1.2f),
    });
}

// Atmosphere and orbit become children of the parent, next to the earth object and not below it,
// so a change to the earth's own transform does not carry them along.
EarthView& earthView(SceneObject& parent, SceneObject& sun, SceneObject& camera) {
    // The view's tiles and the preloader are both given this repository, so that they agree on
    // folders and options.
    const TextureRepository textures{{.folder = "earth/colour", .mipmaps = true},
                                     {.folder = "earth/normal", .thirdChannelFolder = "earth/specular"}};
    SceneObject& object = parent.addChild("earth");
    object.add<EarthTintController>();
    EarthView& view = object.add<EarthView>({
        ._earthSectorTemplate = tileTemplate(textures),
        ._bordersViewController = object.add<BordersViewController>({
            ._borders = "earth/borders.bytes",
            ._bordersMaterial = linePaint(Coat::Borders, TRANSPARENT),
            ._lineWidth = lineWidth(1),
            ._lineColor = WHITE.withAlpha(0.62f),
            ._bordersFullVisibilityZoomLevel = 0.55f,
            ._bordersInvisbleZoomLevel = 0.3f,
        }),
        ._cityLabelsMasker = object.add<CityLabelMasker>(),
        ._atmosphereRing = atmosphere(parent, sun),
        ._orbitRing = orbit(parent),
        ._countryLabels = "earth/countries.txt",
        ._cityLabels = "earth/cities.txt",
    });
    // Comes after the view because it holds a reference to it. Its level is taken from
    // EARTH_MODEL, the model's one definition.
    object.add<TileTexturePreloader>(
        {._textureRepository = textures, ._level = EARTH_MODEL.level(), ._camera = camera, ._earthView = view});
    return view;
}

// Serves as the template by which a footprint view makes its surfaces; each surface gets a
// material of its own.
FootprintSurface& footprintSurface(SceneObject& parent) {
    SceneObject& surface = parent.addChild("surface");
    surface.add<MeshRenderer>({._material = coveragePaint()});
    return surface.add<FootprintSurface>();
}

// Builds one footprint: contour lines on the object itself, and surfaces made on demand through
// the template. Bands differ in hue but share one alpha, so none looks stronger than another by
// opacity. The renderer and the line mesh are added before the views that work on the same object.
FootprintView& footprintView(SceneObject& parent) {
    SceneObject& object = parent.addChild("footprint");
    object.add<MeshRenderer>();
    object.add<LineMesh>();
    object.add<FootprintLinesView>({._lineMaterial = linePaint(Coat::Contours, WHITE), ._lineWidth = lineWidth(1.5f)});
    return object.add<FootprintView>({
        ._footPrintSurfaceTemplate = &footprintSurface,
        ._C_bandColor = theme::C_BAND.withAlpha(theme::BAND_SURFACE_ALPHA),
        ._KU_bandColor = theme::KU_BAND.withAlpha(theme::BAND_SURFACE_ALPHA),
        ._KA_bandColor = theme::KA_BAND.withAlpha(theme::BAND_SURFACE_ALPHA),
        ._defaultBandColor = theme::OTHER_BAND.withAlpha(theme::BAND_SURFACE_ALPHA),
    });
}

// Starts both inactive and with an alpha of 0, so that the network is invisible until it is
// activated and its colour is raised.
ConnectionsView& fibreNetwork(SceneObject& parent) {
    SceneObject& object = parent.addChild("fibre network");
    object.setActive(false);
    return object.add<ConnectionsView>({
        ._lineMesh = object.add<LineMesh>(),
        ._material = linePaint(Coat::Fibre, theme::LIGHT_ACCENT.withAlpha(0)),
        ._lineWidth = lineWidth(1.5f),
        ._fadeDuration = 0.4f,
    });
}

}  // namespace

Planet makePlanet(const Stage& stage) {
    // The first footprint must not wait for its shader either.
    RenderSystem::current().warmUp(coveragePaint());

    // The earth view needs the sun's object for its atmosphere, so the light has to exist before
    // the struct below is filled in.
    SunController& light = sun(stage.globeCamera.object());
    return {
        .earth = earthView(stage.globe, light.object(), stage.globeCamera.object()),
        .footprints = stage.globe.addChild("footprints")
                          .add<FootprintsManager>({
                              ._footprintViewTemplate = &footprintView,
                              ._transitionCameraController = stage.transitions,
                          }),
        .staticMarkers = stage.globe.add<StaticMarkersManager>({._connectionsView = fibreNetwork(stage.globe)}),
        .sun = light,
    };
}

// Starts inactive. The altitude is counted from the surface and not from the centre, hence the
// subtraction: a radius of 1.6 gives 0.6.
view::links::OrbitalLink& orbitalLink(SceneObject& parent) {
    SceneObject& object = parent.addChild("orbital link");
    object.setActive(false);
    // The width is worked out here once as a plain number, where the other lines are handed the
    // density-dependent pair.
    return object.add<view::links::OrbitalLink>({
        .AltitudeRatio = ORBIT_RADIUS - 1,
        .LineWidth = lineWidth(2).getLineWidth(),
        .LineMaterial = linePaint(Coat::Link, WHITE),
    });
}

}  // namespace kav::recipes
