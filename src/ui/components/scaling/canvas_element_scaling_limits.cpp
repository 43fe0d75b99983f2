/*
 * After layout, clamps the element's size to pixel limits, converted to canvas units by the scale
 * of the canvas found on the first frame.
 */
#include "ui/components/scaling/canvas_element_scaling_limits.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace kav::ui::utils {

void CanvasElementScalingLimits::onFirstFrame() {
    root = engine::canvasOf(object()).rect();
}

void CanvasElementScalingLimits::onAfterLayout() {
    // At a scale of 2, a minimum of 100 pixels becomes 50 units. The vertical scale serves both
    // axes.
    const float pixelsPerUnit = root->localScale().y;
    engine::Vector2 size = rect().sizeDelta();
    if (minHeight) size.y = std::max(size.y, minHeightValue / pixelsPerUnit);
    // Applied after the minimum, so the maximum wins if the two conflict.
    if (maxHeight) size.y = std::min(size.y, maxHeightValue / pixelsPerUnit);
    if (minWidth) size.x = std::max(size.x, minWidthValue / pixelsPerUnit);
    if (maxWidth) size.x = std::min(size.x, maxWidthValue / pixelsPerUnit);
    rect().setSizeDelta(size);
}

}  // namespace kav::ui::utils
