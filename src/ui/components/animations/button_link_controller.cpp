/*
 * Draws a straight connector from two dots and a line sprite, and animates it through their
 * scales. Animated or not, the geometry comes from place; open then collapses the parts and grows
 * them back. It also stores the direction, which close needs to shrink the line along the right
 * axis.
 */
#include "ui/components/animations/button_link_controller.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace kav::ui::animations {

using namespace engine;

namespace {

const Vector3 HIDDEN{0, 0, 1};
const Vector3 SHOWN{1, 1, 1};

}  // namespace

void ButtonLinkController::place(bool horizontal, Vector2 start, Vector2 end) const {
    transform().setLocalPosition({start, 0});
    _endDot->transform().setLocalPosition({end - start, 0});
    // Start minus end keeps its sign, so a line from x 10 to x 50 gets a width of -40; dividing by
    // the sprite's size turns units into a scale.
    const Vector2 size = horizontal ? Vector2(start.x - end.x, 1) : Vector2(1, start.y - end.y);
    _line->transform().setLocalScale({size / _line->sprite().size(), 1});
}

void ButtonLinkController::adjustLineVertical(float x, float startY, float endY) {
    place(false, {x, startY}, {x, endY});
    _startDot->transform().setLocalScale(SHOWN);
}

Tween ButtonLinkController::scaleLine(float length, float duration) const {
    return (_isHorizontal ? tweenScaleX : tweenScaleY)(_line->transform(), length, duration);
}

// With the default durations the start dot grows until 0.16, the line from 0.16 to 0.36, and the
// end dot from 0.2 to 0.36.
Sequence ButtonLinkController::open(bool horizontal, Vector2 start, Vector2 end) {
    _isHorizontal = horizontal;
    object().setActive(true);
    place(horizontal, start, end);

    Vector3 lineScale = _line->transform().localScale();
    // Keeps the full length that place has just set as the tween's goal, and leaves 0 to start
    // from.
    const float length = std::exchange(lineScale[horizontal ? 0 : 1], 0.f);
    _line->transform().setLocalScale(lineScale);
    _startDot->transform().setLocalScale(HIDDEN);
    _endDot->transform().setLocalScale(HIDDEN);

    // The end dot is whole just as the line reaches it.
    return sequence(*this)
        .append(tweenScale(_startDot->transform(), SHOWN, _dotAppearanceDuration))
        .append(scaleLine(length, _lineScaleDuration).setEase(_lineEaseType))
        .insert(std::max(_lineScaleDuration, _dotAppearanceDuration),
                tweenScale(_endDot->transform(), SHOWN, _dotAppearanceDuration));
}

Sequence ButtonLinkController::close() {
    const Sequence closing = sequence(*this);
    closing.onComplete([this] { object().setActive(false); });
    return closing.append(tweenScale(_endDot->transform(), HIDDEN, _dotAppearanceDuration))
        .join(scaleLine(0, _dotAppearanceDuration))
        .append(tweenScale(_startDot->transform(), HIDDEN, _dotAppearanceDuration));
}

}  // namespace kav::ui::animations
