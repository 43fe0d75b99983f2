/*
 * After each layout, shifts an open group so that its background fits the screen: its own object
 * vertically and the optional column horizontally. Each shift is worked out afresh from the
 * unshifted edges, so shifts do not add up.
 */
#include "view/globe/satellites/markers/group_view_position_clamper.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

namespace {

/// Less than this is rounding, which would have a resting group drawn again and again.
constexpr float SMALLEST_MOVE = 0.01f;

}  // namespace

void GroupViewPositionClamper::onAfterLayout() {
    const bool open = _background->object().activeSelf();
    // A closed group gets one more pass, which sets its shift to zero, and is then left alone.
    if (!open && _viewRecentererd) return;
    _viewRecentererd = !open;

    keepInside(static_cast<float>(screen().height), transform(), Axis::Vertical, !_holdsToTopAndBottom);
    if (_column) keepInside(canvasOf(object()).screenArea().width, *_column, Axis::Horizontal, true);
}

void GroupViewPositionClamper::keepInside(float room, Transform& moved, Axis axis, bool followsMarker) const {
    const auto along = static_cast<int>(axis);
    const Transform& parent = moved.object().parent()->transform();
    const float pixelsToAUnit = parent.worldScale()[along];
    Vector3 position = moved.localPosition();
    const auto corners = _background->worldCorners();
    // Taking off the present shift gives the edge as it would be on the parent's line.
    const float low = corners[0][along] - position[along] * pixelsToAUnit;
    const float high = corners[2][along] - position[along] * pixelsToAUnit;

    const float inside = (room - _verticalBorder) / 2;
    const float limit = followsMarker ? std::max(inside, std::abs(parent.position()[along])) : inside;
    // With a limit of 450, a low edge at -500 gives 50 and a high edge at 480 gives -30. If both
    // stick out, the low edge wins.
    const float pixels = low < -limit ? -limit - low : std::min(limit - high, 0.f);
    const float shift = _viewRecentererd ? 0 : pixels / pixelsToAUnit;
    // A shift of exactly zero is written even when tiny, so that no remainder is left.
    if (shift != 0 && std::abs(shift - position[along]) <= SMALLEST_MOVE) return;
    position[along] = shift;
    moved.setLocalPosition(position);
}

}  // namespace kav::ui::orbitalPage::satellites
