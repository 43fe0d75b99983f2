#pragma once

#include "recipes/mobile/measures.h"
#include "recipes/widgets/controls.h"
#include "ui/screen/mobile/mobile_panel_templates.h"
#include "ui/screen/mobile/mobile_toolbar_button.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::recipes::mobile {

using ui::screen::PanelId;
using ui::screen::utils::ToolPanelProxy;
using PanelParameters = ui::screen::utils::MobileToolPanelsAutoLoadingTemplateParameters;

/// A square of a toolbar with an icon in it.
Button& squareButton(SceneObject& parent, std::string name, const std::string& sprite);

/// What the two sides of the phone have in common: a column of buttons along an edge of the screen, and the panels
/// that slide out from beneath it.
class SideBar {
public:
    /// Completes the root of a panel, an inactive object on the bar's edge, with its ToolPanel and its template.
    using PanelRecipe = std::function<ui::screen::utils::AutoLoadingTemplate&(SceneObject& root)>;

    enum class Column { Fixed, Scrolls };

    SideBar(SceneObject& canvas, const std::string& name, Edge edge, PanelParameters& parameters,
            Column column = Column::Fixed);

    /// Returns the panel's button, which the left toolbar offers while one of the `compatible` panels is open.
    SceneObject& addPanel(PanelId panelId, const std::string& sprite, PanelRecipe recipe,
                          std::vector<PanelId> compatible = {});
    /// Once all panels have been added.
    ui::screen::toolbar::ToolbarController& addController() const;

    ToolPanelProxy& proxy(PanelId panelId) const;

    SceneObject& root;     ///< As wide as the column, and always active.
    SceneObject& panels;   ///< The same.
    SceneObject& strip;    ///< As high as the screen, with its ground; it holds `buttons`, or is it.
    SceneObject& buttons;  ///< A column at least as high as the strip.
    std::vector<Handle<ui::screen::toolbar::MobileToolbarButton>> lights;
    std::vector<Handle<ToolPanelProxy>> proxies;

private:
    Edge _edge;
    PanelParameters& _parameters;
};

/// A column on the panel's root, as high as the screen but for `topMargin`, with its ground and its border.
void panelSheet(SceneObject& root, PanelWidth width, float topMargin = 0);

}  // namespace kav::recipes::mobile
