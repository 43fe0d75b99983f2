/*
 * Connects a freshly made panel to objects of the scene that its template cannot refer to itself.
 * The blur and the line are each handed over just where the panel has a component for them.
 */
#include "ui/screen/toolbar/tool_panel_auto_loading_template.h"

#include "core/errors.h"
#include "ui/components/animations/tool_panel_animation_controller.h"
#include "view/globe/camera/blurred_background_controller.h"

namespace kav::ui::screen::utils {

void ToolPanelAutoLoadingTemplate::onInstantiated(AutoLoadingTemplateParameters* parameters) {
    // The cast gives null for a null pointer as well as for parameters of another type, so both
    // end in the error.
    const auto& scene = core::required(dynamic_cast<ToolPanelsAutoLoadingTemplateParameters*>(parameters),
                                       "The parameters of a tool panel");
    if (auto* background = object().findInChildren<view::orbitalPage::camera::BlurredBackgroundController>())
        background->setRenderTextureProvider(scene.blurToRenderTarget);
    if (auto* animation = object().find<animations::LargeScreenToolPanelAnimationController>())
        animation->setWhiteLine(scene.whiteLine);
}

}  // namespace kav::ui::screen::utils
