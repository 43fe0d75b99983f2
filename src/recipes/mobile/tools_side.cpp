#include "recipes/mobile/tools_side.h"

#include <algorithm>

#include "recipes/panel_widths.h"
#include "recipes/panels/about_panel.h"
#include "recipes/panels/filters_panel.h"
#include "recipes/panels/footprints_panel.h"
#include "recipes/panels/link_panel.h"
#include "recipes/panels/search_panel.h"
#include "recipes/widgets/panels.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/mobile/mobile_tool_panel_animation_controller.h"
#include "ui/screen/mobile/mobile_toolbar_panel.h"
#include "ui/screen/root/quit_button.h"

namespace kav::recipes::mobile {

using namespace ui::screen::utils;
using ui::utils::UIModuleScaler;

namespace {

constexpr float MAX_PAGE_WIDTH = 640;
constexpr float MAX_PAGE_ZOOM = 1.15f;

/// A header and a body that takes the rest of the screen's height.
SideBar::PanelRecipe tool(PanelId panelId, std::string titleKey, std::function<void(const PanelFrame&)> content) {
    const PanelWidth width = widthsOf(panelId).phone;
    return [titleKey = std::move(titleKey), width, content = std::move(content)](SceneObject& root) -> decltype(auto) {
        panelSheet(root, width);
        root.add<ui::animations::MobileToolPanelScaler>({._fixedWidth = true});
        const PanelHeader header = panelHeader(root);
        says(header.title, titleKey);
        content({root, fillingHeight(column(root, "body")), header.closeButton});
        rule(root, Edge::Left, theme::BORDER);
        return root.add<MobilePanelAutoLoadingTemplate>();
    };
}

/// A screen that lies on its side has no height to spare for the header: the lit button names the panel and closes it.
void yieldHeader(const PanelFrame& frame, float marginInstead) {
    SceneObject& header = *frame.closeButton.object().parent();
    SceneObject& margin = withHeight(frame.body.addRect("margin"), marginInstead);
    followScreen(frame.root, [&header, &margin](Vector2 screenSize) {
        header.setActive(isUpright(screenSize));
        margin.setActive(!isUpright(screenSize));
    });
}

void search(const PanelFrame& frame) {
    yieldHeader(frame, (BAR - theme::ROW) / 2);
    searchPanel(frame);
}

void footprints(const PanelFrame& frame) {
    yieldHeader(frame, 0);
    footprintsPanel(frame);
}

/// Takes all the screen that the toolbar leaves.
AutoLoadingTemplate& aboutPage(SceneObject& root) {
    root.rect().setAnchoring(pinned({1, 0.5f}, Vector2(SHORT_SIDE)));
    // It is scaled by its width, so it is made higher than any screen is.
    SceneObject& background = placed(root.addRect("background"), pinned({0.5f, 0.5f}, {100, 400}));
    paint(background, theme::PANEL);

    SceneObject& content = column(root, "content");
    content.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
    followScreen(root, [&root, &content](Vector2 screenSize) {
        const float room = screenSize.x - BAR;
        const float zoom = std::clamp(room / MAX_PAGE_WIDTH, 1.f, MAX_PAGE_ZOOM);
        content.rect().setSizeDelta({std::min(room, MAX_PAGE_WIDTH), screenSize.y / zoom});
        // It was loaded into the lower corner.
        root.rect().setAnchoredPosition({root.rect().anchoredPosition().x, 0});
    });
    const PanelHeader header = panelHeader(content);
    says(header.title, "about.title");

    SceneObject& close = header.closeButton.object();
    close.setParent(root, Keep::LocalPlacement);
    close.rect().setAnchoring(pinned({1, 1}, Vector2(theme::ROW), {-8, (theme::ROW - theme::HEADER) / 2}));

    aboutPanel({root, fillingHeight(column(content, "body")), header.closeButton});
    return root.add<MobileAboutUsAutoLoadingTemplate>(
        {._background = background.rect(), ._content = content.rect(), ._closeButton = close.rect()});
}

void addPanels(SideBar& side, const LinkDisplay& linkDisplay) {
    const auto link = [linkDisplay](const PanelFrame& frame) {
        yieldHeader(frame, 10);
        linkPanel(frame, linkDisplay, true);
    };
    side.addPanel(PanelId::SEARCH, "search", tool(PanelId::SEARCH, "search.title", search));
    side.addPanel(PanelId::LINK, "link", tool(PanelId::LINK, "link.title", link));
    side.addPanel(PanelId::FILTERS, "layers", tool(PanelId::FILTERS, "filters.title", filtersPanel));
    side.addPanel(PanelId::ABOUT_US, "info", aboutPage);
    // Until a service word shows it.
    side.addPanel(PanelId::FOOTPRINTS, "footprint", tool(PanelId::FOOTPRINTS, "footprintPanel.title", footprints))
        .setActive(false);
}

Button& toggle(SceneObject& parent) {
    Button& button = squareButton(parent, "toolbar toggle", "menu");
    button.rect().setAnchoring(pinned({1, 1}, Vector2(BAR)));
    paint(button.object(), theme::PANEL);
    rule(button.object(), Edge::Left, theme::BORDER);
    rule(button.object(), Edge::Bottom, theme::BORDER);
    return button;
}

}  // namespace

SideBar toolsSide(SceneObject& canvas, PanelParameters& parameters, const ScreenLinks& links) {
    // Seven squares fill the short side of a phone: any more scroll.
    SideBar side(canvas, "tools side", Edge::Right, parameters, SideBar::Column::Scrolls);
    side.strip.setActive(false);
    withHeight(side.buttons.addRect("room for the toggle"), BAR);
    addPanels(side, links.linkDisplay);

    spacer(side.buttons);
    Button& quitButton = squareButton(side.buttons, "quit button", "power");
    quitButton.clicked.add(links.quit);
    quitButton.object().add<ui::screen::QuitButton>();

    // On the toggle, which keeps its size when the phone is turned, so that the strip stays where it is.
    Button& toggleButton = toggle(side.root);
    parameters.toolbarPanel = toggleButton.object().add<ui::screen::toolbar::MobileToolbarPanel>({
        ._toggleButton = toggleButton,
        ._toolbarController = side.addController(),
        ._toolbar = side.strip.rect(),
        ._buttons = side.lights,
    });
    return side;
}

}  // namespace kav::recipes::mobile
