#pragma once

#include "recipes/large/loaded_panel.h"
#include "recipes/panels/panel_frame.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::recipes {

using ui::screen::PanelId;

/// The share of the screen's height that the toolbar has.
inline constexpr float TOOLBAR_SHARE = 0.1f;

/// A toolbar in the making: add its tool panels from left to right, and then give `root` a controller with `tools`.
struct Toolbar {
    SceneObject& root;
    SceneObject& safeArea;
    PanelParameters& parameters;
    ui::screen::toolbar::ToolbarControllerValues tools;
};

/// The strip along the top of the screen, with the wordmark and the quit button.
Toolbar toolbar(SceneObject& canvas, SceneObject& safeArea, PanelParameters& parameters, std::function<void()> quit);

struct Tool {
    ui::screen::toolbar::ToolbarButton& button;
    ui::screen::utils::ToolPanelProxy& proxy;
};

/// A button on the toolbar, and the panel that it opens at the right of the safe area. The panel must be wide enough to
/// reach beneath its button: its width is its row of `PANEL_WIDTHS`.
Tool toolPanel(Toolbar& bar, PanelId panelId, const std::string& sprite, std::string titleKey,
               std::function<void(const PanelFrame&)> content);

}  // namespace kav::recipes
