/*
 * Assembles the phone's layout on one inactive canvas and returns its controller. The selection
 * side and the tools side are built first and share one parameters component, into which they
 * write their toolbar objects. The viewport controller then gets the cameras and the panel proxies
 * of both sides. The screen controller is made last, because it ties together what the earlier
 * steps left in the sides and in the parameters.
 */
#include "recipes/mobile/mobile_screen.h"

#include "engine/render/camera.h"
#include "recipes/globe/markers.h"
#include "recipes/mobile/selection_side.h"
#include "recipes/mobile/tools_side.h"
#include "recipes/widgets/on_screen_keyboard.h"
#include "recipes/widgets/screen_canvas.h"
#include "ui/screen/mobile/mobile_screen_ui_controller.h"
#include "ui/screen/mobile/mobile_viewport_controller.h"
#include "ui/screen/search/earth_contextual_location_search_manager.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/icons/default_earth_icon_attached_panels_service.h"

namespace kav::recipes {

using namespace mobile;

namespace {

constexpr float SITE_ZOOM_LEVEL = 0.55f;
/// A phone lying on its side is wide but low: these keys leave room above for the search field and three results.
constexpr KeyHeights PHONE_KEYS{.lying = 28};

SceneObject& screenCanvas(SceneObject& parent) {
    SceneObject& canvas = parent.addRect("mobile screen");
    // Comes before the components are added, so that none is enabled while the layout is still
    // half built.
    canvas.setActive(false);
    makeScreenCanvas(canvas, Vector2(SHORT_SIDE));
    return canvas;
}

}  // namespace

ui::screen::ScreenUIController& mobileScreen(SceneObject& parent, const ScreenLinks& links, const Stage& stage,
                                             const Markers& markers) {
    SceneObject& canvas = screenCanvas(parent);
    // Must precede both sides: they take it by reference and hand it to the loaders of their
    // panels.
    auto& parameters = canvas.add<PanelParameters>();
    // In this order, so that no panel covers the toggle or the strip of the tools.
    const SideBar selection = selectionSide(canvas, parameters);
    const SideBar tools = toolsSide(canvas, parameters, links);

    auto& viewport = canvas.add<view::orbitalPage::camera::MobileViewportController>({
        ._mainCamera = stage.globeCamera,
        ._earthIconsCamera = stage.iconsCamera,
        ._sceneUICamera = stage.satellitesCamera,
        ._eathIconsContainer = markers.icons.transform(),
        ._worldSatellitesContainer = markers.satellites.transform(),
        ._leftPanelProxies = selection.proxies,
        ._rightPanelProxies = tools.proxies,
    });
    auto& sites = canvas.add<services::earthIconManager::DefaultEarthIconAttachedPanelsService>({
        ._transitionCameraController = stage.transitions,
        ._earthIconViewManager = markers.icons,
        ._zoomLevel = SITE_ZOOM_LEVEL,
    });
    // `leftToolbar` is set by `selectionSide` and `toolbarPanel` by `toolsSide`, so neither may be
    // read sooner. The search proxy is looked up by its panel's name and exists because
    // `toolsSide` adds that panel.
    return canvas.add<ui::screen::MobileScreenUIController>({
        ._toolbarController = tools.root.get<ui::screen::toolbar::ToolbarController>(),
        ._mobileLeftToolbar = parameters.leftToolbar,
        ._viewportController = viewport,
        ._mobileToolbarPanel = parameters.toolbarPanel,
        ._earthIconAttachedPanelsService = sites,
        ._earthContextualLocationSearchManager =
            canvas.add<ui::screen::searchPanel::EarthContextualLocationSearchManager>(tools.proxy(PanelId::SEARCH)),
        ._virtualKeyboard = onScreenKeyboard(canvas, PHONE_KEYS).keyboard,
    });
}

}  // namespace kav::recipes
