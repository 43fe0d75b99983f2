/*
 * Builds the phone's left side: a column of buttons, the panels for a satellite, teleport or
 * office, and the background and title bar that they share. `selectionSide` registers a recipe per
 * panel with the side bar; when run, it fills an inactive root with a sheet, content and a loading
 * template, which it returns. The controllers are made after the panels, since they take the
 * finished lists of buttons and proxies.
 */
#include "recipes/mobile/selection_side.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "recipes/panel_widths.h"
#include "recipes/panels/satellite_content.h"
#include "recipes/panels/site_panels.h"
#include "ui/components/animations/fades_in.h"
#include "ui/screen/mobile/left_panel_title_controller.h"
#include "ui/screen/mobile/left_panels_manager.h"
#include "ui/screen/mobile/mobile_left_toolbar.h"
#include "ui/screen/mobile/mobile_satellite_panels.h"
#include "ui/screen/mobile/mobile_site_panels.h"

namespace kav::recipes::mobile {

using namespace ui::screen::mobileLeftPanels;
using namespace ui::screen::satellitePanel;
using namespace ui::screen::utils;

namespace {

/// Two lines fit only in smaller type.
constexpr float TITLE_HEIGHT = 38;
/// Opaque, since some panels draw a line of their own in the same place.
constexpr Color TITLE_LINE = Color::hex(0x303A4A);

LeftPanelTitleController& titleBar(SceneObject& parent) {
    SceneObject& bar = row(parent, "title bar", {.left = theme::PADDING - 2, .right = 8}, 12);
    // Starts with no width and is clipped, so its contents show only as far as the bar is widened.
    bar.rect().setAnchoring(pinned({0, 1}, {0, BAR}));
    bar.add<RectClip>();
    Image& symbol = icon(bar, "satellite", theme::ACCENT);
    Text& title = text(bar, {.style = theme::TITLE, .wrap = true, .bestFit = BestFit{13, theme::TITLE.size}});
    // Zero minimum and preferred widths keep a long title from claiming more room: the text takes
    // what the icon leaves, wraps, and shrinks to size 13 at the least.
    title.object().add<LayoutElement>(
        {.minWidth = 0, .preferredWidth = 0, .preferredHeight = TITLE_HEIGHT, .flexibleWidth = 1});
    // The icon is created as the satellite's, so its first sprite is kept here to switch back to.
    return bar.add<LeftPanelTitleController>({
        ._text = title,
        ._rightBorder = rule(bar, Edge::Right, theme::BORDER),
        ._icon = symbol,
        ._satelliteIcon = symbol.sprite(),
        ._teleportIcon = Sprite::named("teleport"),
        ._officeIcon = Sprite::named("office"),
    });
}

AutoLoadingTemplate& satelliteFootprintsPanel(SceneObject& root) {
    // Stops `BAR` short of the top, which is the height of the title bar.
    panelSheet(root, widthsOf(PanelId::MOBILE_SATELLITE_FOOTPRINTS).phone, BAR);
    root.add<MobileSatelliteFootprintPanel>(footprintChecklist(root, root, 1));
    return root.add<MobileSatelliteFootprintAutoLoadingTemplate>();
}

AutoLoadingTemplate& satelliteMapsPanel(SceneObject& root) {
    panelSheet(root, widthsOf(PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D).phone, BAR);
    root.add<MobileSatelliteFootprints2DPanel>(footprintMaps(root, root, 0));
    return root.add<MobileSatelliteFootprints2DAutoLoadingtemplate>();
}

AutoLoadingTemplate& satelliteDetailsPanel(SceneObject& root) {
    panelSheet(root, widthsOf(PanelId::MOBILE_SATELLITE_DETAILS).phone, BAR);
    root.add<MobileSatelliteDetailsPanel>(satelliteDetails(root, 0, DetailColumns::One));
    return root.add<MobileSatelliteDetailAutoLoadingtemplate>();
}

AutoLoadingTemplate& teleportSheet(SceneObject& root, PanelId panelId) {
    const PanelWidth width = widthsOf(panelId).phone;
    root.rect().setPivot({0, 1});
    panelSheet(root, width);
    // The share of the screen that the panel takes as it is, so that it is not scaled.
    followScreen(root, [&root, width](Vector2 screenSize) {
        // A panel 300 wide on a screen 800 wide gives 37.5. The template is looked up when this
        // runs, as it is added only below; the root is inactive while the recipe runs, so the
        // first call comes after that.
        root.get<MobileTeleportAutoLoadingTemplate>().setMaxWidthPercent(100 * width.on(screenSize) / screenSize.x);
    });
    return root.add<MobileTeleportAutoLoadingTemplate>();
}

AutoLoadingTemplate& teleportFootprintsPanel(SceneObject& root) {
    root.add<MobileTeleportFootprintsPanel>(teleportFootprints(root, false));
    return teleportSheet(root, PanelId::MOBILE_TELEPORT_FOOTPRINTS);
}

AutoLoadingTemplate& teleportDetailsPanel(SceneObject& root) {
    TeleportDetailsPanel& details = teleportDetails(root);
    // Has its effect through the vertical layout that `teleportSheet` puts on the same root
    // afterwards.
    fillingHeight(details.object());
    root.add<MobileTeleportDetailsPanel>(details);
    return teleportSheet(root, PanelId::MOBILE_TELEPORT_DETAILS);
}

AutoLoadingTemplate& officePanel(SceneObject& root) {
    panelSheet(root, widthsOf(PanelId::OFFICE).phone, BAR);
    root.add<MobileOfficePanel>(officeContent(root));
    return root.add<MobileOfficeAutoLoadingTemplate>();
}

void addPanels(SideBar& side) {
    // Each panel names the whole group, itself included, so while one of the three is open the
    // buttons of all three are offered. The teleport's two do the same, and the office's panel
    // stands alone.
    const std::vector satellite{PanelId::MOBILE_SATELLITE_FOOTPRINTS, PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D,
                                PanelId::MOBILE_SATELLITE_DETAILS};
    side.addPanel(PanelId::MOBILE_SATELLITE_FOOTPRINTS, "footprint", satelliteFootprintsPanel, satellite);
    side.addPanel(PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D, "image", satelliteMapsPanel, satellite);
    side.addPanel(PanelId::MOBILE_SATELLITE_DETAILS, "info", satelliteDetailsPanel, satellite);

    const std::vector teleport{PanelId::MOBILE_TELEPORT_FOOTPRINTS, PanelId::MOBILE_TELEPORT_DETAILS};
    side.addPanel(PanelId::MOBILE_TELEPORT_FOOTPRINTS, "footprint", teleportFootprintsPanel, teleport);
    side.addPanel(PanelId::MOBILE_TELEPORT_DETAILS, "info", teleportDetailsPanel, teleport);
    side.addPanel(PanelId::OFFICE, "info", officePanel, {PanelId::OFFICE});
}

}  // namespace

SideBar selectionSide(SceneObject& canvas, PanelParameters& parameters) {
    SideBar side(canvas, "selection side", Edge::Left, parameters);
    // Made before the panels' buttons, so that it heads the column.
    Button& close = squareButton(side.buttons, "close button", "close");
    addPanels(side);

    SceneObject& background = overlay(side.panels, "background");
    // As a later child than the panels' slots it would cover them. The title bar and the line keep
    // their later places and lie above the panels.
    background.setSiblingIndex(0);
    paint(background, theme::PANEL);
    rule(background, Edge::Right, theme::BORDER);
    LeftPanelTitleController& title = titleBar(side.panels);
    Image& line = rule(side.panels, Edge::Top, TITLE_LINE);
    // Separate groups, since one on their parent would fade the panels too.
    for (SceneObject* part : {&background, &title.object(), &line.object()})
        part->add<ui::animations::FadesIn>(part->add<CanvasGroup>());

    auto& controller = side.addController();
    // Must be stored before the toolbar is made, which takes the manager from `parameters`.
    parameters.leftPanelsManager = side.root.add<LeftPanelsManager>(
        {._titleController = title, ._background = background.rect(), ._hLine = line.rect()});
    parameters.leftToolbar = side.buttons.add<MobileLeftToolbar>({
        ._toolbarController = controller,
        ._content = side.buttons.rect(),
        ._buttons = side.lights,
        ._titleController = title,
        ._panelsManager = parameters.leftPanelsManager,
        ._closeButtonPanel = close.object().get<LayoutElement>(),
        ._closeButton = close,
    });
    return side;
}

}  // namespace kav::recipes::mobile
