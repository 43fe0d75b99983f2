/*
 * Fills the filters panel with a scrolling list of three check rows and a 2D/3D switch, ending in
 * a footer with two buttons. All the controls go to one component on the frame's root.
 */
#include "recipes/panels/filters_panel.h"

#include "recipes/widgets/lists.h"
#include "recipes/widgets/panels.h"
#include "ui/screen/filters/static_markers_visibility_panel.h"

namespace kav::recipes {

namespace {

/// Ends in the symbol by which the globe shows what it switches.
Checkbox& filterRow(SceneObject& parent, const std::string& name, const std::string& sprite) {
    // `name` also picks the text: "offices" reads `filters.offices`.
    const CheckRow line = checkRow(parent, name + " checkbox");
    says(line.label, "filters." + name);
    icon(line.root, sprite, theme::QUIET, theme::SMALL_ICON);
    return line.checkbox;
}

SwitchButton& displayModeRow(SceneObject& parent) {
    SceneObject& line = listRow(parent, "display mode");
    icon(line, "satellite", theme::QUIET, theme::SMALL_ICON);
    fillingWidth(says(label(line), "filters.satellites").object());
    return twoWaySwitch(line, "2D", "3D");
}

}  // namespace

void filtersPanel(const PanelFrame& frame) {
    const ScrollArea area = fittedScrollArea(frame.body, "filters", MAX_BODY_HEIGHT);
    rule(area.root, Edge::Top, theme::BORDER);

    // Initialisers run in the order written, and each makes its row as it runs, so this order is
    // also that of the rows on screen.
    ui::screen::StaticMarkersVisibilityPanelValues controls{
        ._officesCheckbox = filterRow(area.content, "offices", "office"),
        ._teleportsCheckbox = filterRow(area.content, "teleports", "teleport"),
        ._connectionsCheckbox = filterRow(area.content, "connections", "fibre"),
        ._2D_3DSwitchButton = displayModeRow(area.content),
        ._closeButton = frame.closeButton,
    };
    // Made after the rows in order to stand beneath them; its buttons are therefore filled in
    // separately. It scrolls with the rows.
    SceneObject& footer = panelFooter(area.content);
    controls._hideFootprintButton = outlineButton(footer, "hide footprints button", "filters.hideFootprints");
    controls._clearAllButton = outlineButton(footer, "clear all button", "filters.clearAll");
    frame.root.add<ui::screen::StaticMarkersVisibilityPanel>(std::move(controls));
}

}  // namespace kav::recipes
