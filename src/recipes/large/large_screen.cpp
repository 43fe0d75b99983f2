/*
 * Assembles the large layout on one canvas and hands back only the controller that runs it. The
 * canvas and its safe area come first, then the breadcrumbs, site popups, toolbar, satellite
 * group, tool panels and keyboard, which are given one or both of these to hang on. Parts that
 * refer to others are made after them, so the order of calls in largeScreen matters: the touch
 * layout and the controller come last because they take references to what was built before.
 */
#include "recipes/large/large_screen.h"

#include "engine/render/camera.h"
#include "recipes/large/breadcrumbs.h"
#include "recipes/large/satellite_group.h"
#include "recipes/large/site_popups.h"
#include "recipes/large/toolbar.h"
#include "recipes/panels/about_panel.h"
#include "recipes/panels/filters_panel.h"
#include "recipes/panels/footprints_panel.h"
#include "recipes/panels/link_panel.h"
#include "recipes/panels/search_panel.h"
#include "recipes/widgets/on_screen_keyboard.h"
#include "recipes/widgets/screen_canvas.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/layout/screen_size_changed_detector.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/root/large_screen_screen_ui_controller.h"
#include "ui/screen/root/touch_pc_layout_adjuster.h"
#include "ui/screen/search/earth_contextual_location_search_manager.h"
#include "ui/screen/sites/office_panel.h"
#include "ui/screen/sites/teleport_panel.h"
#include "view/globe/camera/field_of_view_fitter.h"

namespace kav::recipes {

namespace {

constexpr float SAFE_AREA_MARGIN = 16;
constexpr float TOUCH_PC_KEYBOARD_DPI = 150;
// The size in units for which the layout is arranged. Its shape, 1280 / 800 = 1.6, is also the
// cameras' reference aspect, so a change here affects the view of the globe too.
constexpr Vector2 PLACED_FOR{1280, 800};
/// Keys no taller than a finger needs leave a dense tablet's search panel room for its results above them.
constexpr KeyHeights LARGE_KEYS{.tallestMm = 7};

/// Rows of 44 units are 7 mm high and body text of 14 units is 7 pt at this density, where screens are enlarged.
/// A screen keeps room for the panels' height, so that a small one stays usable at the cost of smaller type.
constexpr ui::utils::DPIScaleStrategyParameters DENSITY_RULE{
    ._scaleStartThreshold = 150,
    ._referenceDpi = 140,
    ._useReferenceHeight = true,
    ._referenceHeight = 560,
};

SceneObject& screenCanvas(SceneObject& parent, const Stage& stage) {
    SceneObject& canvas = parent.addRect("large screen");
    // Switched off before it gets any component or child, so that the whole layout is put together
    // under an inactive object.
    canvas.setActive(false);
    // The scale comes from the density rule alone; the screen passed to the function is not read.
    makeScreenCanvas(canvas, PLACED_FOR, [](const Screen&) { return DENSITY_RULE.getScale(0); });
    canvas.add<ui::utils::ScreenSizeChangedDetector>();
    // Both cameras go to one fitter with one aspect, so that the globe and its icons are fitted by
    // the same measure.
    canvas.add<view::orbitalPage::camera::FieldOfViewFitter>(
        {._cameras = {stage.globeCamera, stage.iconsCamera}, ._referenceAspect = PLACED_FOR.x / PLACED_FOR.y});
    return canvas;
}

/// All of the screen that the toolbar leaves, but for a margin.
SceneObject& panelsSafeArea(SceneObject& canvas) {
    SceneObject& area = canvas.addRect("safe area");
    // The top anchor is a share of the canvas, so the area follows the toolbar's edge at any
    // height. Margins count twice because the size covers both ends: 2 × 16 = 32 units come off
    // the height.
    area.rect().setAnchoring({.anchorMin = {0, 0},
                              .anchorMax = {1, 1 - TOOLBAR_SHARE},
                              .sizeDelta = {-2 * theme::SCREEN_MARGIN, -2 * SAFE_AREA_MARGIN}});
    area.add<ui::PanelsSafeArea>();
    return area;
}

/// It is upright, and stays with the toolbar's buttons when the window is resized.
ui::WhiteLineAngleController& toolbarLine(SceneObject& canvas) {
    auto& line = connectorLine(canvas, -1);
    // This is the height at which panelsSafeArea ends, at the right edge of the canvas. Both use
    // TOOLBAR_SHARE, which keeps the line's anchor on the toolbar's lower edge.
    line.rect().setAnchoring(pinned({1, 1 - TOOLBAR_SHARE}, {0, 0}));
    return line;
}

void adjustForTouchPCs(SceneObject& canvas, const Toolbar& bar, const OnScreenKeyboard& keys) {
    ui::screen::TouchPCLayoutAdjusterValues values{._panelsSafeArea = bar.safeArea.rect(),
                                                   ._toolbar = bar.root.rect(),
                                                   ._virtualKeyboardScaler = keys.scaler,
                                                   ._forcedDpiForVirtualKeyboard = TOUCH_PC_KEYBOARD_DPI};
    // The rectangles are collected once, at this call. A panel that joins the toolbar's list
    // afterwards would not reach the adjuster, so the tool panels have to be made first.
    for (const auto& proxy : bar.tools._panels) values._panels.emplace_back(proxy->rect());
    canvas.add<ui::screen::TouchPCLayoutAdjuster>(std::move(values));
}

}  // namespace

LargeScreen largeScreen(SceneObject& parent, const ScreenLinks& links, const Stage& stage) {
    SceneObject& canvas = screenCanvas(parent, stage);
    SceneObject& safeArea = panelsSafeArea(canvas);
    // The site popups and the toolbar share this one set of parameters, and with it the same blur
    // and the same line.
    auto& parameters =
        canvas.add<PanelParameters>({.blurToRenderTarget = links.blur, .whiteLine = toolbarLine(canvas)});

    auto& crumbs = breadcrumbs(safeArea);
    const SitePopups sites = sitePopups(safeArea, parameters, links);

    Toolbar bar = toolbar(canvas, safeArea, parameters, links.quit);
    auto& selectedSatellite = satelliteGroup(canvas, bar);
    const Tool footprints = toolPanel(bar, PanelId::FOOTPRINTS, "footprint", "footprintPanel.title", footprintsPanel);
    // Only the button is switched off: the panel's proxy is made like those of the other tools, so
    // the button can be shown later without building anything more.
    footprints.button.object().setActive(false);
    const Tool search = toolPanel(bar, PanelId::SEARCH, "search", "search.title", fittedSearchPanel);
    toolPanel(bar, PanelId::LINK, "link", "link.title",
              [globe = links.linkDisplay](const PanelFrame& frame) { linkPanel(frame, globe, false); });
    toolPanel(bar, PanelId::FILTERS, "layers", "filters.title", filtersPanel);
    toolPanel(bar, PanelId::ABOUT_US, "info", "about.title", aboutPanel);

    const OnScreenKeyboard keys = onScreenKeyboard(canvas, LARGE_KEYS);
    adjustForTouchPCs(canvas, bar, keys);
    // The toolbar controller and the search manager are added while these values are put together,
    // so both are in place before the screen's controller is made. The search manager needs the
    // search tool's proxy, which is why that tool's result is kept while those of the later ones
    // are dropped.
    auto& controller = canvas.add<ui::screen::LargeScreenScreenUIController>({
        ._toolbarController = bar.root.add<ui::screen::toolbar::ToolbarController>(bar.tools),
        ._selectedSatelliteGroup = selectedSatellite,
        ._officePanel = sites.office,
        ._teleportPanel = sites.teleport,
        ._breadcrumbsPanel = crumbs,
        ._earthContextualLocationSearchManager =
            canvas.add<ui::screen::searchPanel::EarthContextualLocationSearchManager>(search.proxy),
        ._earthIconAttachedPanelsService = sites.selection,
        ._virtualKeyboard = keys.keyboard,
    });
    return {.controller = controller};
}

}  // namespace kav::recipes
