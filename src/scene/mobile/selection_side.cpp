/*
 * Builds the phone's left side: a bar of buttons, the teleport and office panels they belong to,
 * and a title bar over a shared background. Each panel function fills the root it is given and
 * returns the template that loads it. The side's managers are entered in `parameters` as they are
 * made, and the toolbar is built last because it ties together the controller, the title, the
 * panels manager and the close button.
 */
#include "scene/mobile/selection_side.h"

#include "engine/ui/rect_clip.h"
#include "scene/panels/site_panels.h"
#include "ui/screen/mobile/left_panel_title_controller.h"
#include "ui/screen/mobile/left_panels_manager.h"
#include "ui/screen/mobile/mobile_left_toolbar.h"
#include "ui/screen/mobile/mobile_site_panels.h"

namespace kav::scene::mobile {

using namespace ui::screen::mobileLeftPanels;
using namespace ui::screen::utils;

namespace {

/// For what is used while watching the globe.
constexpr PanelWidth NARROW{290, 210};
constexpr PanelWidth WIDE{340, FULL_WIDTH};

LeftPanelTitleController& titleBar(SceneObject& parent) {
    SceneObject& bar = row(parent, "title bar", {.left = theme::PADDING - 2, .right = 8}, 12);
    bar.rect().setAnchoring(pinned({0, 1}, {0, BAR}));
    // The bar starts with no width, and its clip hides what of the symbol and title reaches past
    // its edge.
    bar.add<RectClip>();
    Image& symbol = icon(bar, "satellite", theme::ACCENT);
    Text& title = text(bar, {.style = theme::TITLE, .wrap = true, .bestFit = BestFit{13, theme::TITLE.size}});
    // With no minimum or preferred width, the title gets just the space that is left. A long one
    // therefore wraps or shrinks, down to size 13, instead of widening the bar.
    title.object().add<LayoutElement>(
        {.minWidth = 0, .preferredWidth = 0, .preferredHeight = BAR - 8, .flexibleWidth = 1});
    return bar.add<LeftPanelTitleController>({
        ._text = title,
        ._rightBorder = rule(bar, Edge::Right, theme::BORDER),
        ._icon = symbol,
        ._satelliteIcon = symbol.sprite(),
        ._teleportIcon = Sprite::named("teleport"),
        ._officeIcon = Sprite::named("office"),
    });
}

AutoLoadingTemplate& teleportSheet(SceneObject& root, PanelWidth width) {
    root.rect().setPivot({0, 1});
    panelSheet(root, width);
    // The share of the screen that the panel takes as it is, so that it is not scaled.
    followScreen(root, [&root, width](Vector2 screenSize) {
        // The template is added after this callback is registered, so it is looked up when the
        // callback runs. A width of 290 on a screen 1160 units wide gives 100 * 290 / 1160 = 25
        // percent.
        root.get<MobileTeleportAutoLoadingTemplate>().setMaxWidthPercent(100 * width.on(screenSize) / screenSize.x);
    });
    return root.add<MobileTeleportAutoLoadingTemplate>();
}

AutoLoadingTemplate& teleportFootprintsPanel(SceneObject& root) {
    root.add<MobileTeleportFootprintsPanel>(teleportFootprints(root, false));
    return teleportSheet(root, NARROW);
}

AutoLoadingTemplate& teleportDetailsPanel(SceneObject& root) {
    TeleportDetailsPanel& details = teleportDetails(root);
    // The details take the height that the rest of the sheet leaves.
    fillingHeight(details.object());
    root.add<MobileTeleportDetailsPanel>(details);
    return teleportSheet(root, NARROW);
}

AutoLoadingTemplate& officePanel(SceneObject& root) {
    panelSheet(root, NARROW, BAR);
    root.add<MobileOfficePanel>(officeContent(root));
    return root.add<MobileOfficeAutoLoadingTemplate>();
}

void addPanels(SideBar& side) {
    // Both teleport panels are registered with the same list, which names the two of them; the
    // office panel's list names only itself.
    const std::vector teleport{PanelId::MOBILE_TELEPORT_FOOTPRINTS, PanelId::MOBILE_TELEPORT_DETAILS};
    side.addPanel(PanelId::MOBILE_TELEPORT_FOOTPRINTS, "footprint", teleportFootprintsPanel, teleport);
    side.addPanel(PanelId::MOBILE_TELEPORT_DETAILS, "info", teleportDetailsPanel, teleport);
    side.addPanel(PanelId::OFFICE, "info", officePanel, {PanelId::OFFICE});
}

}  // namespace

SideBar selectionSide(SceneObject& canvas, PanelParameters& parameters) {
    SideBar side(canvas, "selection side", Edge::Left, parameters);
    Button& close = squareButton(side.buttons, "close button", "close");
    addPanels(side);

    SceneObject& background = overlay(side.panels, "background");
    // The background is added after the panels, so it has to be moved to the front of the child
    // list to be drawn behind them.
    background.setSiblingIndex(0);
    paint(background, theme::PANEL);
    rule(background, Edge::Right, theme::BORDER);
    LeftPanelTitleController& title = titleBar(side.panels);
    Image& line = rule(side.panels, Edge::Top, theme::BORDER);

    auto& controller = side.addController();
    // This has to be set before the toolbar is made, which reads it from `parameters` below.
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

}  // namespace kav::scene::mobile
