/*
 * Builds the satellite markers in two forms: on an arc around the globe, where a depth mask hides
 * what passes behind the earth, and in a flat strip. Both use the same icon recipe, for a lone
 * satellite, for a group and for the members of an opened group, whose panel is called a fan here.
 * The forms differ in their ink, a depth-tested material on the arc and null in the strip, and in
 * the placers, openers and backgrounds attached. The two public functions return managers that
 * hold templates, so markers are made later, when a manager calls one.
 */
#include "recipes/globe/satellite_markers.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas_group.h"
#include "recipes/globe/marker_parts.h"
#include "recipes/globe/planet.h"
#include "recipes/theme.h"
#include "view/globe/satellites/flat/orbital_position_view_placer.h"
#include "view/globe/satellites/markers/group_view_position_clamper.h"
#include "view/globe/satellites/markers/orbital_position_views.h"
#include "view/globe/satellites/markers/satellite_group_background_controller.h"
#include "view/globe/satellites/markers/satellite_group_opener.h"
#include "view/globe/satellites/markers/satellite_icon.h"
#include "view/globe/satellites/markers/satellite_text_panel_controller.h"
#include "view/globe/satellites/world/ui_mask_sphere_controller.h"
#include "view/globe/satellites/world/world_orbital_position_view_placer.h"

namespace kav::recipes {

using namespace engine;
using namespace ui::orbitalPage::satellites;

namespace {

/// What a marker is drawn with: one that the mask hides on the arc, and none in the strip.
using Ink = std::shared_ptr<Material>;

// Offsets are counted from the centre of the disc, with y pointing up, so the title lies below it.
constexpr float TITLE_Y = -36;
// A lone icon's touch area, 72 high around this line, reaches from 25 down to -47 and so takes in
// the title at -36.
constexpr float MIDDLE_Y = -11;  ///< Of a disc and its title together.
constexpr float FAN_WIDTH = 128;
// Arc and strip open their groups with these same values, and the height also sets the touch area
// of a satellite in the fan.
constexpr SatelliteGroupOpenerValues FAN{._duration = 0.22f, ._height = 74, ._margin = 8};
constexpr Color FAN_FILL = theme::PANEL.withAlpha(0.92f);
constexpr Color FAN_BORDER = WHITE.withAlpha(0.3f);

// What sets an icon that stands alone apart from one inside a fan. Everything else about the two
// is shared through iconParts.
struct IconShape {
    Vector2 touchable;
    float titleWidth;  ///< A wider title shrinks to fit.
    // A pointer to one of the two lettering functions, which have the same signature; a
    // replacement must keep it.
    decltype(&lettering) titleStyle;
    int order;  ///< The strip's fans are drawn with their canvas, at 0.
};
// Order -1 puts lone and group icons beneath the fans at 0, so that an open fan covers its
// neighbours. The title gets a plate, as it may lie over other lettering.
constexpr IconShape ALONE{{64, 72}, 150, tag, -1};
// One slot of the fan, 128 by 74, is touchable as a whole. The title is kept to 128 - 28 = 100,
// within the panel's sides, and needs no plate since the panel is already dark.
constexpr IconShape IN_FAN{{FAN_WIDTH, FAN._height}, FAN_WIDTH - 28, lettering, 0};

// Called twice for each title. Both bars start at the same spot, and the panel's controller then
// receives them as left and right.
SpriteRenderer& titleBar(SceneObject& panel, const IconShape& shape, const Ink& ink) {
    return picture(panel, "bar", {7, 0},
                   {._sprite = Sprite::named("marker-bar"),
                    ._color = theme::ACCENT,
                    ._material = ink,
                    ._sortingOrder = shape.order});
}

// Adds the children of one icon and returns references to them, so the values belong to a
// component on that same icon. The caller may still add to them before creating it, as groupIcon
// does. The parts share one ink and one sorting order, which keeps an icon together when markers
// overlap.
SatelliteIconValues iconParts(SceneObject& icon, const IconShape& shape, const Ink& ink) {
    const auto part = [&](std::string name, const std::string& sprite, Vector2 position) -> SpriteRenderer& {
        return picture(icon, std::move(name), position,
                       {._sprite = Sprite::named(sprite), ._material = ink, ._sortingOrder = shape.order});
    };
    HitArea& touchable = hitArea(icon, shape.touchable);
    // Moved down from the disc's centre so that a tap on the title counts too.
    touchable.rect().setAnchoredPosition({0, MIDDLE_Y});

    SceneObject& panel = icon.addChild("title");
    panel.transform().setLocalPosition({0, TITLE_Y, 0});
    // The panel adds 4 to the character size at any density, so that size carries all 12 units of the lettering.
    auto& text = shape.titleStyle(panel, {0, 0},
                                  {._characterSize = 116,
                                   ._letterSpacing = -0.03f,
                                   ._anchor = TextAnchor::MiddleRight,
                                   ._alignment = TextAlignment::Center,
                                   ._fontSize = 1,
                                   ._font = Font::SemiBold,
                                   ._material = ink,
                                   ._sortingOrder = shape.order});
    SpriteRenderer& leftBar = titleBar(panel, shape, ink);
    SpriteRenderer& rightBar = titleBar(panel, shape, ink);
    // The members are evaluated in the order written, so the disc is created before the selected
    // disc and the footprint dot. Reordering them would change the order of the children.
    return {
        ._label = panel.add<SatelliteTextPanelController>({._textMesh = text,
                                                           ._leftBar = leftBar,
                                                           ._rightBar = rightBar,
                                                           ._maxWidth = shape.titleWidth,
                                                           ._centered = true}),
        ._unselectedIcon = part("disc", "marker", {0, 0}),
        ._selectedIcon = part("selected disc", "marker-selected", {0, 0}),
        ._titleBarLeft = leftBar,
        ._titleBarRight = rightBar,
        ._hitArea = touchable,
        ._actualSatellite = Sprite::named("marker"),
        ._highlightedSprite = Sprite::named("marker-highlighted"),
        ._futureSatellite = Sprite::named("marker-future"),
        ._footprintVisibleIcon = part("footprint dot", "marker-footprint", {-16, 16}),
    };
}

// Shape and ink are captured by value, because the template is called after the caller's variables
// are gone.
Template<SatelliteIcon> satelliteIcon(const IconShape& shape, const Ink& ink) {
    return [shape, ink](SceneObject& parent) -> SatelliteIcon& {
        SceneObject& icon = spot(parent, "satellite");
        return icon.add<SatelliteIcon>(iconParts(icon, shape, ink));
    };
}

// A group looks like a lone satellite with a badge that carries the count. Icons made by
// satelliteIcon leave these two fields at their defaults.
SatelliteIcon& groupIcon(SceneObject& marker, const Ink& ink) {
    SceneObject& icon = spot(marker, "group");
    SatelliteIconValues parts = iconParts(icon, ALONE, ink);
    parts._satelliteCountImage = picture(
        icon, "badge", {16, 16},
        {._sprite = Sprite::named("disc"), ._size = Vector2(18), ._material = ink, ._sortingOrder = ALONE.order});
    // The count hangs below the badge's object, so it moves and hides with it.
    parts._satelliteCountLabel =
        parts._satelliteCountImage->object().addChild("count").add<TextMesh>({._font = Font::Bold,
                                                                              ._fontSize = 11,
                                                                              ._anchor = TextAnchor::MiddleCenter,
                                                                              ._color = theme::ON_ACCENT,
                                                                              ._material = ink,
                                                                              ._sortingOrder = ALONE.order});
    return icon.add<SatelliteIcon>(std::move(parts));
}

SceneObject& marker(SceneObject& parent) {
    // As wide as anything of it may reach, so that the strip drops it only when all of it is out of view.
    SceneObject& root = spot(parent, "marker", {2 * FAN_WIDTH, theme::ROW});
    // Arc markers start from this function too, and so carry this placer besides their own.
    root.add<OrbitalPositionViewPlacer>();
    return root;
}

// Each arc marker grows with density by itself, whereas the strip is scaled once as a whole.
// Scaling the markers in the strip as well would enlarge them twice.
SceneObject& arcMarker(SceneObject& parent) {
    SceneObject& root = marker(parent);
    growWithDensity(root);
    root.add<CanvasGroup>();
    root.add<WorldOrbitalPositionViewPlacer>();
    return root;
}

// The function pointer chooses between an arc marker and a strip marker. The icon template is
// built once, and the returned function keeps its own copy.
Template<SingleSatelliteOPView> loneSatellite(SceneObject& (*makeMarker)(SceneObject&), const Ink& ink) {
    return [makeMarker, icon = satelliteIcon(ALONE, ink)](SceneObject& parent) -> SingleSatelliteOPView& {
        return makeMarker(parent).add<SingleSatelliteOPView>({._iconTemplate = icon});
    };
}

/// The panel behind an opened group, as yet hidden and without its look. It keeps taps from what it covers.
SceneObject& fanPanel(SceneObject& parent) {
    // The height of 1 is a mere start, as the number of satellites is not known here; the width is
    // final for this recipe.
    SceneObject& panel = spot(parent, "fan", {FAN_WIDTH, 1});
    panel.rect().setAnchoredPosition({0, MIDDLE_Y});
    panel.add<HitArea>();
    // The callers add sprites and a background controller while the panel is inactive.
    panel.setActive(false);
    return panel;
}

// Sliced, so that the corners keep their size while the panel is stretched. Fill and border go
// through here to get equal slices and stay aligned.
Sprite fanSprite(const std::string& name) {
    return Sprite::named(name).sliced(13);
}

// Builds a group for the arc. Root, column and panel are nested so that each can move by itself:
// the root follows the orbit, the column is shifted by the clamper, and the panel lies behind the
// satellites in the column. The group's icon hangs on the root and so does not take part in the
// column's shift.
MultipleSatellitesOPView& arcGroup(SceneObject& parent, const Ink& ink) {
    SceneObject& root = arcMarker(parent);
    // The marker stays on the arc, and the fan alone gives way to the screen's edge.
    SceneObject& column = spot(root, "column");
    SceneObject& panel = fanPanel(column);
    column.add<GroupViewPositionClamper>({._background = panel.rect(),
                                          ._verticalBorder = theme::SCREEN_MARGIN,
                                          ._column = column.transform(),
                                          ._holdsToTopAndBottom = true});

    // The arc's panel uses sprite renderers, as they can take the ink and be hidden by the globe
    // mask. Both start at the panel's size at this moment, 128 by 1.
    const auto part = [&](const std::string& sprite, Color color) -> SpriteRenderer& {
        return panel.add<SpriteRenderer>(
            {._sprite = fanSprite(sprite), ._color = color, ._size = panel.rect().size(), ._material = ink});
    };
    // The fill is added before the border that is to lie on top of it.
    SpriteRenderer& fill = part("marker-panel", FAN_FILL);
    SpriteRenderer& border = part("marker-panel-border", FAN_BORDER);
    root.add<WorldSatelliteGroupOpener>(FAN);
    return root.add<MultipleSatellitesOPView>({
        ._openBackground =
            panel.add<WorldSatelliteGroupBackgroundController>({._whiteBorder = border, ._blueRect = fill}),
        ._groupIcon = groupIcon(root, ink),
        ._individualSatelliteIconTemplate = satelliteIcon(IN_FAN, ink),
        ._column = column,
    });
}

// The strip's counterpart of arcGroup, with the same nesting. It draws its panel with canvas
// images and passes a null ink, since nothing masks the strip. The clamper sits on the root here,
// but still acts on the column and the panel.
MultipleSatellitesOPView& stripGroup(SceneObject& parent) {
    SceneObject& root = marker(parent);
    SceneObject& column = spot(root, "column");
    SceneObject& panel = fanPanel(column);
    auto& fill = panel.add<Image>({.sprite = fanSprite("marker-panel"), .color = FAN_FILL});
    auto& border = panel.add<Image>({.sprite = fanSprite("marker-panel-border"), .color = FAN_BORDER});
    root.add<GroupViewPositionClamper>({._background = panel.rect(), ._column = column.transform()});
    root.add<FlatSatelliteGroupOpener>(FAN);
    return root.add<MultipleSatellitesOPView>({
        ._openBackground =
            panel.add<FlatSatelliteGroupBackgroundController>({._whiteBorder = border, ._blueRect = fill}),
        ._groupIcon = groupIcon(root, nullptr),
        ._individualSatelliteIconTemplate = satelliteIcon(IN_FAN, nullptr),
        ._column = column,
    });
}

/// All that a flat camera sees of a sphere one unit across.
std::shared_ptr<Mesh> unitDisc() {
    constexpr int CORNERS = 96;
    // Vertex 0 is the centre, so corner i of the rim has index i + 1.
    std::vector<Vector3> vertices{Vector3(0)};
    std::vector<int> triangles;
    for (int i = 0; i < CORNERS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / CORNERS;
        // Half a unit from the centre, so that the disc is one unit across and its scale equals
        // its diameter. The first corner, at angle 0, is (0, 0.5), and the rest follow clockwise.
        vertices.emplace_back(std::sin(angle) / 2, std::cos(angle) / 2, 0);
        // The remainder closes the ring: corner 0 gives the triangle 0, 1, 2, and corner 95 gives
        // 0, 96, 1 and not a vertex 97, which does not exist.
        triangles.insert(triangles.end(), {0, i + 1, (i + 1) % CORNERS + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

// The disc stands in for the globe on the satellites' canvas. It writes depth and no colour, so
// the black is not seen, and markers whose ink tests depth vanish where they lie behind it. The
// controller is given the globe's camera to fit the disc to the globe.
void globeMask(SceneObject& canvas, Camera& globeCamera) {
    SceneObject& mask = canvas.addChild("globe mask");
    const auto disc = unitDisc();
    const auto material = Material::flat(BLACK, {.blend = Blend::DepthOnly});
    RenderSystem::current().warmUp(material, disc);
    mask.add<MeshRenderer>({._mesh = disc, ._material = material});
    mask.add<ui::orbitalPage::UIMaskSphereController>({._sphere = mask.transform(), ._3DCamera = globeCamera});
}

}  // namespace

// The mask is added to the canvas ahead of the arc that it hides. Lone satellites and groups share
// one ink, so they are tested against it alike.
WorldSatellitesViewsManager& satelliteArc(SceneObject& canvas, Camera& globeCamera) {
    globeMask(canvas, globeCamera);
    const Ink ink = Material::depthTestedQuads();
    // The manager's template takes a parent and nothing else, so the ink is bound here, by value,
    // to outlast this call.
    const auto group = [ink](SceneObject& parent) -> MultipleSatellitesOPView& { return arcGroup(parent, ink); };
    SceneObject& arc = spot(canvas, "satellite arc");
    return arc.add<WorldSatellitesViewsManager>({
        ._satelliteViewTemplate = loneSatellite(arcMarker, ink),
        ._groupViewTemplate = group,
        ._camera = globeCamera,
        ._satellitesDistance = ORBIT_RADIUS,
        ._minDistanceToCamera = 0.2f,
        ._minDist = 1.9f,
    });
}

// Needs no mask and no ink: a null material goes to the lone markers, and stripGroup fits as a
// template without a wrapper.
FlatSatellitesView& satelliteStrip(SceneObject& canvas) {
    // The strip's markers all come in one frame of the start-up, during which these would be read.
    Sprite::readAhead({"marker", "marker-selected", "marker-highlighted", "marker-future", "marker-footprint",
                       "marker-bar", "disc", "marker-panel", "marker-panel-border"});
    SceneObject& strip = spot(canvas, "satellite strip", {0, 90});
    // Scales the strip with everything in it, which is why its markers have no scalers of their
    // own.
    growWithDensity(strip);
    return strip.add<FlatSatellitesView>({
        ._singleSatelliteOpViewTemplate = loneSatellite(marker, nullptr),
        ._multipleSatellitesOpViewTemplate = stripGroup,
        ._minDegreeToPixel = 8.5f,
        ._maxDegreeToPixel = 24,
        ._maxLatitude = 45,
        ._iconWidth = 116,
        ._verticalBorder = 2 * theme::SCREEN_MARGIN,
    });
}

}  // namespace kav::recipes
