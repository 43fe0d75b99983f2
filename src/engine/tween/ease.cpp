/*
 * Bends a fraction of time into a fraction of the way; the curves all begin at 0 and end at 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

namespace {

/// Makes OutBack overshoot by a tenth.
constexpr float OVERSHOOT = 1.70158f;

// Power 2 at t = 0.25 gives 0.125; both halves meet at 0.5.
float inOut(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 * (1 - t), power) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return inOut(t, 2);
        case Ease::InOutQuart: return inOut(t, 4);
        case Ease::OutBack: return 1 - left * left * (left - OVERSHOOT * t);
    }
    return t;
}

}  // namespace engine
