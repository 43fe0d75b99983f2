#pragma once

#include "recipes/widgets/panels.h"
#include "ui/screen/toolbar/tool_panel_auto_loading_template.h"

namespace kav::recipes {

using PanelParameters = ui::screen::utils::ToolPanelsAutoLoadingTemplateParameters;

/// Has a template loader on `proxy` make a frosted panel, which `fill` completes and which is inactive until opened.
/// It is as wide as the proxy and unfolds from the proxy's pivot, wherever that is by then; one that `keepsToProxy`
/// is never higher than the proxy either.
void loadPanel(SceneObject& proxy, PanelParameters& parameters, std::string name,
               std::function<void(const Panel&)> fill, bool keepsToProxy = false);

}  // namespace kav::recipes
