/*
 * Builds one side of the phone's screen: a strip of buttons and, beneath it, slots whose panels
 * are made by recipes. The constructor lays out the objects; `addPanel` then adds a button with
 * its light and a slot with its loader, and records the light and the proxy. `addController` turns
 * those two lists into a toolbar controller, so it must come after the last panel.
 */
#include "recipes/mobile/side_bar.h"

#include "recipes/widgets/lists.h"
#include "ui/components/common/contrast.h"
#include "ui/components/layout/room_givers.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/mobile/mobile_tool_panel_animation_controller.h"

namespace kav::recipes::mobile {

using namespace ui::screen::toolbar;
using ui::utils::UIModuleScaler;

namespace {

constexpr Color BAR_GROUND = Color::hex(0x0B1A33);

Edge oppositeOf(Edge side) {
    return side == Edge::Left ? Edge::Right : Edge::Left;
}

/// With its pivot in the lower corner, which is where a loaded panel is put and what the viewport measures from.
Anchoring standingOn(Edge edge) {
    Anchoring anchoring = alongEdge(edge, BAR);
    anchoring.pivot.y = 0;
    return anchoring;
}

SceneObject& standing(SceneObject& object, Edge edge) {
    object.rect().setAnchoring(standingOn(edge));
    return object;
}

SceneObject& stripOn(SceneObject& root, SideBar::Column column) {
    // Qualified because the parameter hides the function. The left edge serves both bars, as the
    // strip is as wide as its root.
    if (column == SideBar::Column::Fixed) return standing(kav::recipes::column(root, "toolbar"), Edge::Left);
    const ScrollArea area = scrollArea(root, "toolbar");
    area.content.add<LayoutElement>();
    // Without the full height of the view, a spacer among the buttons would have nothing to fill.
    area.content.add<ui::utils::FillsItsView>();
    return standing(area.root, Edge::Left);
}

SceneObject& buttonsOf(SceneObject& strip) {
    const auto* view = strip.find<ScrollView>();
    return view ? view->content().object() : strip;
}

}  // namespace

Button& squareButton(SceneObject& parent, std::string name, const std::string& sprite) {
    SceneObject& object = withSize(parent.addRect(std::move(name)), BAR, BAR);
    Button& button = object.add<Button>(glowWhenPressed(object));
    icon(object, sprite);
    return button;
}

// Members are initialised in the order of their declaration, and the later ones are made from the
// earlier. The panels come before the strip, so the strip is drawn over them.
SideBar::SideBar(SceneObject& canvas, const std::string& name, Edge edge, PanelParameters& parameters, Column column)
    : root(standing(canvas.addRect(name), edge)),
      panels(standing(root.addRect("panels"), edge)),
      strip(stripOn(root, column)),
      buttons(buttonsOf(strip)),
      _edge(edge),
      _parameters(parameters) {
    paint(strip, BAR_GROUND);
    rule(strip, oppositeOf(edge), theme::BORDER);
}

SceneObject& SideBar::addPanel(PanelId panelId, const std::string& sprite, PanelRecipe recipe,
                               std::vector<PanelId> compatible) {
    SceneObject& button = squareButton(buttons, toString(panelId) + " button", sprite).object();
    // `squareButton` adds the icon last, so the last child is the glyph; a child added there after
    // the icon would break this.
    Image& glyph = button.child(button.childCount() - 1).get<Image>();
    Image& light = button.add<Image>({.sprite = Sprite::named("blank"), .color = theme::ACCENT});
    button.add<ui::utils::DarkOnSolid>(
        {._ground = light, ._glyph = glyph, ._onSprite = theme::TEXT, ._onSolid = theme::ON_ACCENT});
    button.add<ToolbarButton>(panelId);
    // The light is still blank here, so its present sprite serves as the unlit one.
    lights.emplace_back(button.add<MobileToolbarButton>({._image = light,
                                                         ._inactiveSprite = light.sprite(),
                                                         ._id = panelId,
                                                         .compatiblePanelIds = std::move(compatible)}));

    // Captures the edge and not `this`, since the side bar is returned by value and the recipe may
    // run later. `decltype(auto)` keeps the recipe's result a reference.
    auto load = [panelId, edge = _edge, recipe = std::move(recipe)](SceneObject& parent) -> decltype(auto) {
        SceneObject& panel = standing(parent.addRect(toString(panelId) + " panel"), edge);
        // Nothing added below is enabled until the panel is complete and activated.
        panel.setActive(false);
        panel.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
        panel.add<ui::animations::MobileToolPanelAnimationController>(edge);
        return recipe(panel);
    };
    // `proxy` finds the slot by this name, so the two must agree.
    SceneObject& slot = standing(panels.addRect(toString(panelId) + " proxy"), _edge);
    slot.add<Murvane::Engine::Core::templates::AutoTemplateLoader>(
        {._template = std::move(load), ._parameters = _parameters});
    proxies.emplace_back(slot.add<ToolPanelProxy>(panelId));
    return button;
}

ToolbarController& SideBar::addController() const {
    ToolbarControllerValues values;
    for (const auto& light : lights) values._buttons.emplace_back(light->object().get<ToolbarButton>());
    for (const auto& proxy : proxies) values._panels.emplace_back(*proxy);
    return root.add<ToolbarController>(std::move(values));
}

ToolPanelProxy& SideBar::proxy(PanelId panelId) const {
    return core::required(panels.findDescendant(toString(panelId) + " proxy"), "The proxy").get<ToolPanelProxy>();
}

void panelSheet(SceneObject& root, PanelWidth width, float topMargin) {
    // A margin of 10 puts the upper edge 10 lower; x is kept, as it belongs to the width.
    root.rect().setOffsetMax({root.rect().offsetMax().x, -topMargin});
    root.add<VerticalLayoutGroup>();
    paint(root, theme::PANEL);
    // With widths of 300 lying and 360 upright, a 400 by 800 screen gives 360 and an 800 by 400
    // one 300; a square screen counts as lying.
    followScreen(root,
                 [&root, width](Vector2 screenSize) { root.rect().setSize(Axis::Horizontal, width.on(screenSize)); });
}

}  // namespace kav::recipes::mobile
