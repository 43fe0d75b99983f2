/*
 * Sends each position asked of the content through an adjuster before the scroll view takes it.
 * The controller installs that adjuster, which limits the scrolling or centres content shorter
 * than the view.
 */
#include "ui/components/lists/controllable_scroll_rect.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"

namespace kav::ui::utils::components {

void ControllableScrollRect::setContentAnchoredPosition(engine::Vector2 position) {
    // The adjuster works with the content's top edge, so the distance from pivot to top is added
    // before it and taken off after.
    const float pivotBelowTop = content().height() * (1 - content().pivot().y);
    const float asked = position.y + pivotBelowTop;
    const float allowed = yScrollAdjuster(asked);
    // Otherwise the remaining movement would keep pushing against the limit.
    if (allowed != asked) stopMovement();
    ScrollView::setContentAnchoredPosition({position.x, allowed - pivotBelowTop});
}

void CenteredScrollRectMotionController::onCreated() {
    _scrollRect->yScrollAdjuster = [self = engine::Handle<CenteredScrollRectMotionController>(this)](float y) {
        // Once the controller is gone, positions pass unchanged.
        return self ? self->adjust(y) : y;
    };
}

float CenteredScrollRectMotionController::adjust(float y) const {
    const float travel = _scrollContent->height() - _scrollRect->rect().height();
    // Content 60 shorter than the view rests at -30, in the middle; content 200 longer, with a
    // margin of 80, moves between -80 and 280.
    return travel < 0 ? travel / 2 : std::clamp(y, -allowedMargin, travel + allowedMargin);
}

}  // namespace kav::ui::utils::components
