/*
 * Runs a tool panel's opening and closing through the animation controller on its object. The
 * object is active from the start of show until closing has finished, whereas _isShown already
 * turns false when hide begins.
 */
#include "ui/screen/toolbar/tool_panel.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "ui/components/animations/tool_panel_animation_controller.h"

namespace kav::ui::screen {

using animations::ToolPanelAnimationController;
using engine::Vector2;

float ToolPanel::getScaledWidth() const {
    // A width of 400 at a scale of 0.5 gives 200.
    return rect().width() * rect().localScale().x;
}

void AnimatedToolPanel::show(Vector2 animationStartPosition, bool useHorizontalLinks) {
    _isShown = true;
    object().setActive(true);
    object().get<ToolPanelAnimationController>().startOpeningAnimation(animationStartPosition, useHorizontalLinks,
                                                                       [this] {
                                                                           // The panel may have been hidden while it was still
                                                                           // opening, and must not then be treated as open.
                                                                           if (_isShown) onOpeningFinished();
                                                                       });
}

void AnimatedToolPanel::adjustLine(Vector2 startPosition, bool useHorizontalLinks) {
    object().get<ToolPanelAnimationController>().adjustLine(startPosition, useHorizontalLinks);
}

void AnimatedToolPanel::hide(bool immediate, Callback closeFinished) {
    _isShown = false;
    // This path skips the animation and drops closeFinished, so a caller must not wait for it.
    if (immediate) return object().setActive(false);

    object().get<ToolPanelAnimationController>().startClosingAnimation(
        [this, finished = std::move(closeFinished)] { onCloseFinished(finished); });
}

void AnimatedToolPanel::onCloseFinished(const Callback& closeFinished) const {
    // The object is deactivated first, so the callback finds the panel already closed.
    object().setActive(false);
    if (closeFinished) closeFinished();
}

}  // namespace kav::ui::screen
