#pragma once

#include <cmath>

#include "engine/engine.h"
#include "engine/geometry/math.h"

namespace kav::ui::orbitalPage {

/// A screen point's nearest pixel, halves to even, measured from the centre of the screen.
inline engine::Vector2 pixelFromScreenCenter(engine::Vector2 screenPoint) {
    const engine::Screen& screen = engine::screen();
    return engine::Vector2(std::rint(screenPoint.x), std::rint(screenPoint.y)) -
           engine::Vector2(screen.width, screen.height) * 0.5f;
}

}  // namespace kav::ui::orbitalPage
