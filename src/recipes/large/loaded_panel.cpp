/*
 * Wraps the making of a panel in a recipe, which a template loader on the proxy holds until the
 * panel is wanted.
 */
#include "recipes/large/loaded_panel.h"

namespace kav::recipes {

void loadPanel(SceneObject& proxy, PanelParameters& parameters, std::string name,
               std::function<void(const Panel&)> fill, bool keepsToProxy) {
    auto recipe = [slot = Handle<RectTransform>(proxy.rect()), name = std::move(name), fill = std::move(fill),
                   keepsToProxy](SceneObject& parent) -> decltype(auto) {
        const Panel made = panel(parent, name, slot->width(), keepsToProxy);
        made.root.rect().setAnchoring(pinned(slot->pivot(), made.root.rect().size()));
        // Switched off before `fill` runs, so that its parts join an inactive panel. The template
        // component, which the loader receives, is added last.
        made.root.setActive(false);
        fill(made);
        return made.root.add<ui::screen::utils::ToolPanelAutoLoadingTemplate>();
    };
    proxy.add<Murvane::Engine::Core::templates::AutoTemplateLoader>(
        {._template = std::move(recipe), ._parameters = parameters});
}

}  // namespace kav::recipes
