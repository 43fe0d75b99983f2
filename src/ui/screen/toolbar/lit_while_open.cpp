/*
 * Listens to the toolbar's preparePanelChange and fades the light towards 1 if the opening panel
 * has this id, or towards 0 for another panel or null.
 */
#include "ui/screen/toolbar/lit_while_open.h"

#include "core/errors.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::ui::screen::toolbar {

void LitWhileOpen::onCreated() {
    core::required(object().findInParents<ToolbarController>(), "The toolbar of a button")
        .preparePanelChange.add(this, &LitWhileOpen::follow);
}

void LitWhileOpen::follow(const ToolPanel* opening) {
    constexpr float FADE = 0.2f;
    // An unfinished fade would otherwise compete with the new one over the same alpha.
    _fade.kill();
    _fade = engine::tweenAlpha(*_light, opening && opening->panelId() == _panelId ? 1 : 0, FADE);
}

}  // namespace kav::ui::screen::toolbar
