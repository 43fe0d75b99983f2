/*
 * Places and animates a connector of two dots and two bars, positioned relative to the start
 * point. placeLine sets positions, lengths and alpha; the sequences then work through the parts'
 * scales and leave that geometry as it is. Opening and closing both kill the running sequence
 * first, and closing retracts the parts from the far end back to the start.
 */
#include "ui/components/animations/white_line_angle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui {

using namespace engine;

namespace {

/// How one of the line's four parts comes and goes.
struct Stroke {
    Vector3 hiddenScale;
    float duration;
    Ease ease;

    Tween play(const Image& part, bool in) const {
        // The starting scale is set while the sequence is being built, so a part whose turn comes
        // later does not show at full size until then.
        part.transform().setLocalScale(in ? hiddenScale : Vector3(1));
        return tweenScale(part.transform(), in ? Vector3(1) : hiddenScale, duration).setEase(ease);
    }
};

const Stroke START_DOT{{0, 0, 1}, 0.208f, Ease::OutQuad};
const Stroke VERTICAL{{1, 0, 1}, 0.25f, Ease::InOutQuart};
const Stroke HORIZONTAL{{0, 1, 1}, 0.167f, Ease::InOutQuart};
const Stroke END_DOT{{0, 0, 1}, 0.167f, Ease::OutQuad};

Vector2 truncated(Vector2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

void WhiteLineAngleController::placeLine(Vector2 startPosition, Vector2 endPosition, float alpha) {
    const Vector2 start = truncated(startPosition);
    const Vector2 reach = truncated(endPosition) - start;
    transform().setLocalPosition({start, 0});
    _endDot->transform().setLocalPosition({reach, 0});
    _horizontalLine->rect().setLocalPosition({0, reach.y, 0});
    _horizontalLine->rect().setSizeDelta({reach.x, 1});

    Anchoring upright = _verticalLine->rect().anchoring();
    upright.sizeDelta = {1, std::abs(reach.y)};
    // The bar must grow away from the start: an upward reach puts the pivot at the bottom, while a
    // reach of -40 gives height 40 with the pivot at the top.
    upright.anchorMin.y = upright.anchorMax.y = upright.pivot.y = reach.y >= 0 ? 0 : 1;
    _verticalLine->rect().setAnchoring(upright);

    // With a margin of 20, a reach of 5 leaves a quarter of the alpha, and a reach to the left
    // leaves none. A negative margin never fades, as the ratio is then at least 1.
    if (reach.x <= _alphaMargin) alpha *= clamp01(reach.x / _alphaMargin);
    for (const auto& part : {_startDot, _endDot, _verticalLine, _horizontalLine})
        utils::EngineUIHelper::changeElementAlpha(*part, alpha);
}

Sequence WhiteLineAngleController::beginSequence() {
    _currentSequence.kill();
    return _currentSequence = sequence(*this);
}

Sequence WhiteLineAngleController::createOpeningSequence() {
    const Sequence opening = beginSequence();
    object().setActive(true);
    return opening.append(START_DOT.play(*_startDot, true))
        .append(VERTICAL.play(*_verticalLine, true))
        .append(HORIZONTAL.play(*_horizontalLine, true))
        .join(END_DOT.play(*_endDot, true));
}

Sequence WhiteLineAngleController::createCloseSequence() {
    const Sequence closing = beginSequence();
    closing.onComplete([this] { object().setActive(false); });
    return closing.append(END_DOT.play(*_endDot, false))
        .join(HORIZONTAL.play(*_horizontalLine, false))
        .append(VERTICAL.play(*_verticalLine, false))
        .append(START_DOT.play(*_startDot, false));
}

}  // namespace kav::ui
