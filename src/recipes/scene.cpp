/*
 * Puts the whole application together: services and input on a shell object, then the stage with
 * its cameras, the planet, the user interface in two layouts, and the splash screen. The pieces
 * are wired by handing each builder the results of earlier ones, and all of it ends in the values
 * of view::Main. Order matters throughout, since several steps look up components that an earlier
 * step has added.
 */
#include "recipes/scene.h"

#include "app/cheat_code_manager.h"
#include "app/demo_inactivity_manager.h"
#include "app/device_configuration.h"
#include "app/inactivity_detector.h"
#include "app/main_component.h"
#include "app/start_up_manager.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"
#include "engine/touch/input_sources.h"
#include "model/settings/deployment.h"
#include "recipes/globe/markers.h"
#include "recipes/globe/planet.h"
#include "recipes/large/large_screen.h"
#include "recipes/log_console.h"
#include "recipes/mobile/mobile_screen.h"
#include "recipes/splash_screen.h"
#include "recipes/stage.h"
#include "services/content/config/kav_server_config.h"
#include "services/geocoding/google_maps_geo_coding_service.h"
#include "ui/components/common/mobile_detector.h"
#include "ui/components/i18n/localization_manager.h"
#include "ui/screen/root/screen_ui_controller_proxy.h"
#include "ui/screen/toolbar/toolbar_button.h"
#include "ui/screen/ui_manager.h"
#include "view/globe/camera/blur_to_render_target.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/camera/frame_rate_dependent_blur_disabler.h"
#include "view/globe/camera/inactivity_camera_manager.h"
#include "view/globe/camera/touch_camera_controller.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/earth/earth_view.h"
#include "view/globe/earth/sun_controller.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/gestures/earth_interaction_layer.h"
#include "view/globe/links/orbital_link.h"
#include "view/globe/links/static_markers_manager.h"
#include "view/globe/orbital_page.h"
#include "view/globe/satellites/world/world_satellites_views_manager.h"

namespace kav::recipes {

using namespace engine;
using namespace view::orbitalPage::camera;
using services::geocoding::googleMaps::GoogleMapsGeoCodingService;
using services::inputs::EarthInteractionLayer;
using view::orbitalPage::OrbitalPage;

namespace {

// The page goes on the globe's own object, beside the gestures and the interaction layer that the
// stage has put there.
OrbitalPage& globePage(const Stage& stage, const Planet& planet) {
    return stage.globe.add<OrbitalPage>({
        ._earthModelConfig = EARTH_MODEL,
        .cameraPositionController = stage.cameraPosition,
        ._earthView = planet.earth,
        ._footprintsManager = planet.footprints,
        ._staticMarkersManager = planet.staticMarkers,
        ._touchCameraController = stage.touchControl,
    });
}

// Builds the markers first, because the links given to both layouts refer to them.
ui::UIManager& userInterface(SceneObject& root, const Stage& stage, const Planet& planet) {
    const Markers globeMarkers = markers(stage);
    const ScreenLinks links{
        .blur = stage.blur,
        .transitions = stage.transitions,
        .icons = globeMarkers.icons,
        .linkDisplay = {planet.footprints, orbitalLink(stage.globe), stage.transitions, globeMarkers.satellites},
        .quit = stage.quit};

    SceneObject& screens = root.addChild("user interface");
    // Both layouts are built whatever the device, and the proxy holds the two behind one
    // controller for the UIManager.
    const LargeScreen large = largeScreen(screens, links, stage);
    auto& phone = mobileScreen(screens, links, stage, globeMarkers);
    auto& layouts =
        screens.add<ui::screen::ScreenUIControllerProxy>({._largeScreen = large.controller, ._mobile = phone});
    return screens.add<ui::UIManager>({._sceneUIController = globeMarkers.controller, ._screenUIController = layouts});
}

/// Fingers and the mouse, but for the Windows player, which is a touch screen unless it is told otherwise.
void inputSources(SceneObject& shell) {
    // Both sources exist on every platform, and the mouse is merely disabled on the Windows
    // player. The configurator holds them both, so the choice can still change after the start.
    auto& mouse = shell.add<MouseInputSource>();
    mouse.setEnabled(platform().id != PlatformId::WindowsPlayer);
    shell.add<view::StandaloneInputSourceConfigurator>(
        {._touchInputSource = shell.add<TouchInputSource>(), ._mouseInputSource = mouse});
}

// The blur disabler works on the same blur that the configurator receives, so the two act on one
// component.
view::DeviceConfigurator& deviceConfigurator(SceneObject& shell, const Stage& stage) {
    return shell.add<view::DeviceConfigurator>({
        ._blurToRenderTarget = stage.blur,
        ._blurDisabler = shell.add<FrameRateDependentBlurDisabler>({._blurToRenderTarget = stage.blur}),
    });
}

// Adds the inactivity detector and the demo manager to the shell, where serviceWords later finds
// them by type.
view::DemoInactivityManager& demoMode(SceneObject& shell, const Stage& stage, const Planet& planet) {
    // The latitude equals the one at which the stage starts its camera, so change both together if
    // the two views should agree.
    auto& camera =
        shell.add<InactivityCameraManager>({._cameraPositionController = stage.cameraPosition, ._targetLatitude = 18});
    // Off at the start, so that it leaves the camera alone until it is enabled.
    camera.setEnabled(false);
    return shell.add<view::DemoInactivityManager>({
        ._inactivityDetector =
            shell.add<view::InactivityDetector>({._inactivityDelay = Deployment::current().inactivityDelayInSeconds}),
        ._sunController = planet.sun,
        ._inactivityCameraManager = camera,
    });
}

/// After the demo mode and both layouts.
view::CheatCodeManager& serviceWords(SceneObject& shell, SceneObject& root) {
    // Both lookups rely on demoMode having run on the same shell.
    view::CheatCodeManagerValues values{._demoInactivityManager = shell.get<view::DemoInactivityManager>(),
                                        ._inactivityDetector = shell.get<view::InactivityDetector>()};
    // Searches from the root of the scene, since each layout can have a footprints button of its
    // own. Buttons of other panels are passed over.
    for (auto* button : root.findAllInChildren<ui::screen::toolbar::ToolbarButton>())
        if (button->panelId() == services::panels::PanelId::FOOTPRINTS)
            values._footprintToolbarButtons.emplace_back(button);
    return shell.add<view::CheatCodeManager>(std::move(values));
}

}  // namespace

// Runs once, on an empty root, and leaves behind a complete scene.
void buildScene(SceneObject& root) {
    // These come first, since the rest asks them for texts and for the class of the device.
    SceneObject& shell = root.addChild("application");
    shell.add<ui::utils::i18n::LocalizationManager>(resources().read("language.txt"));
    shell.add<view::MobileDetector>();
    inputSources(shell);

    const std::string logging = resources().read("logging.xml");
    // A plain search in the text of the configuration, so the word counts wherever it stands in
    // the file, even in an XML comment. Without it no console is built.
    if (core::contains(logging, "UIText")) logConsole(root);

    // The planet is built on the stage, and nearly everything after needs one or both.
    const Stage stage = makeStage(root);
    const Planet planet = makePlanet(stage);
    // Values in braces are evaluated in the order written, and the later ones depend on it:
    // userInterface makes the toolbar buttons and demoMode the detector, both of which
    // serviceWords looks up at the end. The splash screen is added to the root after the user
    // interface. Reordering the fields of the values would reorder these steps too.
    auto& main = shell.add<view::Main>({
        ._loggerConfiguration = logging,
        ._orbitalPage = globePage(stage, planet),
        ._uiManager = userInterface(root, stage, planet),
        ._engineServicesContainer = shell.addChild("services"),
        ._kavServerConfig = services::kavResourceAccessor::config::KAVServerConfig::load(),
        ._analyticsSdkConfiguration = services::analytics::AnalyticsSdkConfiguration::ofDeployment(),
        ._configurator = deviceConfigurator(shell, stage),
        ._earthInteractionLayer = stage.globe.get<EarthInteractionLayer>(),
        ._uiEarthInteractionLayer = stage.sceneUi.get<EarthInteractionLayer>(),
        ._startUpManager = shell.add<view::StartUpManager>({._splashScreenController = splashScreen(root)}),
        ._demoInactivityManager = demoMode(shell, stage, planet),
        ._cheatCodeManager = serviceWords(shell, root),
    });
    // Has to follow Main, which it is loaded with.
    shell.add<GoogleMapsGeoCodingService>(GoogleMapsGeoCodingService::Values::load(main));
}

// Passes buildScene as a function, so nothing is built until the engine calls it.
Application application() {
    return {.name = "kav-satellites", .title = "KAV Satellites", .scene = buildScene};
}

}  // namespace kav::recipes
