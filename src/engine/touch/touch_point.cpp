/*
 * Averages the current or the previous positions of touches, as the member pointer selects, and
 * looks a touch up by identity.
 */
#include "engine/touch/touch_point.h"

#include <algorithm>

namespace engine {

namespace {

Vector2 meanOf(const Touches& touches, Vector2 TouchPoint::*position) {
    Vector2 sum{0};
    for (const Touch& touch : touches) sum += (*touch).*position;
    // Without touches the division would be by zero, so the zero sum is returned as it is.
    return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

}  // namespace

Vector2 centerOf(const Touches& touches) {
    return meanOf(touches, &TouchPoint::position);
}

Vector2 previousCenterOf(const Touches& touches) {
    return meanOf(touches, &TouchPoint::previousPosition);
}

bool contains(const Touches& touches, const Touch& touch) {
    // Shared pointers are equal when they point to the same object, so two touches at one position
    // remain distinct.
    return std::find(touches.begin(), touches.end(), touch) != touches.end();
}

}  // namespace engine
