/*
 * Drives the globe's icons from the model to the screen and back: icons go into an
 * EarthIconManager, the view manager shows them on the canvas as objects named after their type
 * and text, and taps on their labels reach the selection through the touch layer. The tests change
 * the model or tap a point, let frames run, and then read labels, halos, selections and recorded
 * events. Time has to pass in between, because fades and camera flights advance with the frames.
 */
#include "recipes/globe/earth_icons.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/touch/touch_layers.h"
#include "engine/touch/touch_manager.h"
#include "engine/ui/ui_touch_layer.h"
#include "markers_fixture.h"
#include "services/icons/earth_icon_manager.h"
#include "services/selection/selection_service.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"
#include "view/globe/icons/site_earth_icons.h"
#include "view/globe/labels/earth_label.h"

namespace kav::recipes {
namespace {

using namespace engine;
using namespace services::earthIconManager;
using services::panels::PanelId;
using testing::ElementsAre;
using view::orbitalPage::camera::TransitionCameraController;
using view::orbitalPage::earth::EarthLabel;

class EarthIconsTest : public MarkersFixture {
protected:
    // The site service is registered under its interface before either injection, so that a
    // request for an EarthIconAttachedPanelsService is met by this very instance. The members
    // below exist by now, built in order of declaration: the sites take a reference to the views
    // and so must stay after them.
    EarthIconsTest() {
        touchManager().addLayer(canvas.add<UiTouchLayer>());
        context.Register(tarvo::Bindings::ForType<EarthIconAttachedPanelsService>().ImplementedByInstance(sites));
        context.InjectDependencies(views);
        context.InjectDependencies(sites);
    }

    void addLevel(const std::string& label, float longitude) {
        icons.addIcon(label, {longitude, 0}, EarthIconType::SIGNAL_MARKER, label, {}, 1);
    }
    void addOffice(const std::string& name) {
        icons.addIcon(name, fleet.office(name)->coordinate(), EarthIconType::OFFICE, name, fleet.office(name), 1);
    }

    // The icon has to be active, since object() looks among active objects only. Ask shown() about
    // one that may have faded out.
    TextMesh& labelOf(const std::string& name) {
        return object(name).findInChildren<view::utils::ShadowedTextMesh>()->textMesh();
    }
    Bounds haloOf(const std::string& name) { return object(name).findDescendant("halo")->get<Renderer>().bounds(); }
    void tapLabel(const std::string& name) {
        // Label bounds count from the middle of the canvas but taps from the corner of the screen,
        // hence half of 1280 by 800. The sum holds only for the fixture's screen size.
        support::tap(Vector2(labelOf(name).bounds().center()) + Vector2(640, 400));
    }

    EarthIconManager& icons = service<EarthIconManager>();
    ui::orbitalPage::EarthIconViewManager& views = earthIcons(canvas, camera);
    DefaultEarthIconAttachedPanelsService& sites = canvas.add<DefaultEarthIconAttachedPanelsService>({
        ._transitionCameraController =
            position.object().add<TransitionCameraController>({._cameraPositionController = position}),
        ._earthIconViewManager = views,
        ._zoomLevel = 0.5f,
        ._longitudeOffset = 3,
    });
};

TEST_F(EarthIconsTest, IconsFadeInInsideTheHorizonAndOutNearItWithTheNearestOnTop) {
    // From three radii the horizon lies 70.5° round the globe, and the band begins at 59.1°.
    addLevel("near", 10);
    addLevel("far", 55);
    addLevel("in the band", 65);
    addLevel("beyond", 120);
    runSeconds(0.15);
    // The fade-in is half done after 0.15 s, so the further 0.3 s below see it to its end.
    EXPECT_NEAR(labelOf("signal_marker - far").color().a, 0.5, 0.06);
    runSeconds(0.3);
    EXPECT_EQ(views.object().name(), "earthIcons (4)");
    // At 65° this icon is inside the band and does not appear at all, whereas an icon already
    // shown fades there, as "far" does below.
    EXPECT_FALSE(shown("signal_marker - in the band"));
    EXPECT_FALSE(shown("signal_marker - beyond"));
    EXPECT_GT(object("signal_marker - near").siblingIndex(), object("signal_marker - far").siblingIndex());
    // The projection, rounded to whole units: at 10° the point is sin 10° = 0.174 to the side and
    // 3 - cos 10° = 2.015 away, and 400 / tan 25° = 858 pixels, so 858 * 0.174 / 2.015 is about
    // 74.
    EXPECT_EQ(Vector2(object("signal_marker - near").transform().position()), Vector2(74, 0));
    EXPECT_TRUE(isAtRest());

    position.setPosition(-10, 0, 0);
    runFrames();
    // The camera's move puts "far" 65° away, and its alpha follows the angle through the band:
    // (70.5 - 65) / (70.5 - 59.1) = 0.48.
    EXPECT_NEAR(labelOf("signal_marker - far").color().a, 0.48, 0.01);
    runSeconds(0.3);
    EXPECT_FALSE(shown("signal_marker - far"));
}

TEST_F(EarthIconsTest, RemovedIconsFadeEvenWhenEqualAndTheirViewsAreUsedAgain) {
    addLevel("50", 0);
    addLevel("50", 5);
    addLevel("hidden", 180);
    runSeconds(0.5);
    // Two icons share the id "50", so each call must take away just one of them. The hidden one
    // has nothing to fade and leaves the count at once, which is why 2 remain after the next
    // frames.
    for (const char* id : {"50", "50", "hidden"}) icons.removeIcon(id, EarthIconType::SIGNAL_MARKER);
    runFrames();
    EXPECT_EQ(views.object().name(), "earthIcons (2)");
    runSeconds(0.12);
    EXPECT_EQ(views.object().name(), "earthIcons (0)");

    addLevel("47", 0);
    runSeconds(0.5);
    EXPECT_EQ(labelOf("signal_marker - 47").color().a, 1);
    // Three views were made for the first three icons. A fourth child would mean that "47" got a
    // new view instead of a pooled one, and an alpha below 1 that the old fade had stuck to it.
    EXPECT_EQ(views.object().childCount(), 3U);
}

TEST_F(EarthIconsTest, ASiteIconIsFirstBuiltWhenASiteComes) {
    const SceneObject& dormant = Engine::current().dormantRoot();
    addLevel("50", 0);
    runFrames();
    // The templates for sites are looked for under the dormant root, where they must not appear
    // before an icon of their own type is added: an office brings "office" but not "teleport".
    for (const char* site : {"office", "teleport"}) EXPECT_FALSE(dormant.findDescendant(site)) << site;

    addOffice("Paris");
    runSeconds(0.5);
    EXPECT_TRUE(shown("office - Paris"));
    EXPECT_FALSE(dormant.findDescendant("teleport"));
}

TEST_F(EarthIconsTest, WrongUserDataFailsWhoeverAddsTheIconAndLeavesNothingBehind) {
    // The type CITY_NAME does not go with an office as user data. The error must reach the caller
    // of addIcon itself, not surface in a later frame, and the icon must not have been stored by
    // then.
    EXPECT_THROW(icons.addIcon("x", {0, 0}, EarthIconType::CITY_NAME, "x", fleet.office("Paris"), 1),
                 core::ArgumentError);
    runFrames();
    EXPECT_FALSE(shown("city_name - x"));
}

TEST_F(EarthIconsTest, ACityPutsItsNameOnItsSideAndGivesWayToASite) {
    for (const auto mode : {EarthLabel::DisplayMode::TEXT_ON_LEFT, EarthLabel::DisplayMode::NORMAL}) {
        const auto city = std::make_shared<EarthLabel>(0, 0, "Accra", EarthIconType::CITY_NAME, 1, mode);
        city->show(icons);
        runSeconds(0.5);
        const Bounds name = labelOf("city_name - Accra").bounds();
        // The city lies at 0°E 0°N, right under the camera, so x = 0 is its own place on the
        // screen. The name must start more than 4 units to the right of it, or end more than 4 to
        // the left.
        EXPECT_GT(mode == EarthLabel::DisplayMode::NORMAL ? name.min.x : -name.max.x, 4);

        city->setMaskedByOffice(true);
        // A masked name goes without a fade: no 0.12 s wait is needed here, unlike after a
        // removal.
        runFrames();
        EXPECT_FALSE(shown("city_name - Accra"));
        city->hide(icons);
    }
}

TEST_F(EarthIconsTest, ATapOnAFootprintsTitleSelectsItsSatellite) {
    auto& selection = service<services::selectionService::SelectionService>();
    icons.addIcon("t", {10, 20}, EarthIconType::FOOTPRINT_TITLE, "Alps", fleet.footprint("alps"), 1);
    runSeconds(0.5);
    tapLabel("footprint_title - Alps");
    EXPECT_EQ(selection.selectedOrbitalPosition().selectedSatellite().satellite(), fleet.satellite("KAV-2"));
}

TEST_F(EarthIconsTest, ATapOnASiteFliesToItAndRingsItWithAHaloThatTheLineLeaves) {
    addOffice("Paris");
    runSeconds(0.5);
    tapLabel("office - Paris");
    runSeconds(1.5);
    // The second tap hits the site that is already selected and must not record a second event.
    tapLabel("office - Paris");
    EXPECT_THAT(analytics.events, ElementsAre("main_screen_click_office Paris"));
    // The flight ends at the office's longitude of 2 plus the _longitudeOffset of 3.
    EXPECT_NEAR(position.longitude(), 5, 0.01);
    EXPECT_NEAR(position.latitude(), 49, 0.01);
    EXPECT_TRUE(isAtRest());

    const Bounds halo = haloOf("office - Paris");
    EXPECT_NEAR(halo.max.x, labelOf("office - Paris").bounds().max.x + 14, 1);
    EXPECT_NEAR(halo.size().x, halo.size().y, 0.01);
    const LineAnchorProvider& anchor = sites.findOfficeIcon(fleet.office("Paris"))->getLineAnchorProvider();
    // The line leaves the right edge level with the panel while the panel is within the halo's
    // height. Beyond that it leaves the top or bottom edge, moved left by as much as the panel
    // overshoots: 5 above gives max.x - 5, and 500 below stops at the centre.
    const std::pair<float, Vector2> cases[] = {
        {halo.center().y + 5, {halo.max.x, halo.center().y + 5}},
        {halo.max.y + 5, {halo.max.x - 5, halo.max.y}},
        {halo.min.y - 500, {halo.center().x, halo.min.y}},
    };
    for (const auto& [panelY, start] : cases)
        EXPECT_LT(glm::distance(anchor.getAnchorPosition({500, panelY}), start), 0.01f) << panelY;
}

TEST_F(EarthIconsTest, APooledIconHasNothingOfItsLastSite) {
    addOffice("Paris");
    runSeconds(0.5);
    tapLabel("office - Paris");
    icons.removeIcon("Paris", EarthIconType::OFFICE);
    runSeconds(1.5);
    position.setPosition(55, 25, 0);
    addOffice("Dubai");
    runSeconds(0.5);
    // The checks that follow mean something only if Dubai really got the view that Paris had,
    // hence an ASSERT.
    ASSERT_EQ(views.object().childCount(), 1U);
    EXPECT_EQ(haloOf("office - Dubai").size().x, 0);

    // Paris is still the selected site although its icon is gone. Dropping that selection must not
    // reach the view that now belongs to Dubai.
    sites.deselectAll();
    runFrames();
    EXPECT_EQ(haloOf("office - Dubai").size().x, 0);
    tapLabel("office - Dubai");
    EXPECT_THAT(analytics.events, ElementsAre("main_screen_click_office Paris", "main_screen_click_office Dubai"));
}

TEST_F(EarthIconsTest, AnOpenedPanelKeepsOnlyItsOwnSelection) {
    struct Case {
        PanelId panel;
        bool keepsOffice, keepsTeleport;
    };
    int changes = 0;
    sites.selectedOfficeChanged.add([&] { ++changes; });
    for (const Case& c : {Case{PanelId::OFFICE, true, false},
                          {PanelId::NONE, true, true},
                          {PanelId::TELEPORT, false, true},
                          {PanelId::MOBILE_TELEPORT_DETAILS, false, true},
                          {PanelId::SEARCH, false, false}}) {
        sites.selectOffice(fleet.office("Paris"));
        sites.selectTeleport(fleet.teleport("Turin"));
        service<services::panels::PanelsService>().openPanel(c.panel);
        EXPECT_EQ(sites.selectedOffice() != nullptr, c.keepsOffice) << toString(c.panel);
        EXPECT_EQ(sites.selectedTeleport() != nullptr, c.keepsTeleport) << toString(c.panel);
    }
    // Selecting Paris again when it is still selected is no change. The office case gives 1
    // change, NONE gives 0, TELEPORT only the loss (2), and the last two a gain and a loss each
    // (4, then 6).
    EXPECT_EQ(changes, 6);
}

TEST_F(EarthIconsTest, TheDeploymentMovesOneOfficeOnceAndSomeTeleportsLabels) {
    writeResource("deployment.json", R"({"shiftedOfficeName": "Paris", "leftLabelledTeleportNames": ["Turin"]})");
    addOffice("Paris");
    // Hiding and showing the type again must not move the office a second time: 49 becomes 48.75
    // once, and a repeated shift would carry it further.
    for (const bool visible : {false, true}) icons.setTypeVisibility(EarthIconType::OFFICE, visible);
    EXPECT_EQ(icons.visibleIcons().at(0)->position, model::Coordinate(2, 48.75f));

    icons.addIcon("Turin", {0, 0}, EarthIconType::TELEPORT, "Turin", fleet.teleport("Turin"), 1);
    runSeconds(0.5);
    EXPECT_LT(labelOf("teleport - Turin").bounds().max.x, -13);
    tapLabel("teleport - Turin");
    EXPECT_EQ(sites.selectedTeleport(), fleet.teleport("Turin"));
}

}  // namespace
}  // namespace kav::recipes
