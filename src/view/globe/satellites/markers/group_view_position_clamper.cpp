#include "view/globe/satellites/markers/group_view_position_clamper.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

namespace {

/// Less than this is rounding, which would have a resting group drawn again and again.
constexpr float SMALLEST_MOVE = 0.01f;

}  // namespace

void GroupViewPositionClamper::onAfterLayout() {
    const bool open = _background->object().activeSelf();
    if (!open && _viewRecentererd) return;
    _viewRecentererd = !open;

    const Vector3 position = transform().localPosition();
    const float y = open ? shiftOntoScreen() : 0;
    if (!open || std::abs(y - position.y) > SMALLEST_MOVE) transform().setLocalPosition({position.x, y, position.z});
}

float GroupViewPositionClamper::shiftOntoScreen() const {
    const Transform& parent = object().parent()->transform();
    const float pixelsToAUnit = parent.worldScale().y;
    const float presentShift = transform().localPosition().y * pixelsToAUnit;
    const auto corners = _background->worldCorners();
    const float bottom = corners[0].y - presentShift;
    const float top = corners[1].y - presentShift;

    // A group whose marker leaves the screen goes with it.
    const float limit =
        std::max((static_cast<float>(screen().height) - _verticalBorder) / 2, std::abs(parent.position().y));
    if (bottom < -limit) return (-limit - bottom) / pixelsToAUnit;
    return top > limit ? (limit - top) / pixelsToAUnit : 0;
}

}  // namespace kav::ui::orbitalPage::satellites
