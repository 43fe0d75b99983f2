/*
 * Writes the frame rate and the screen density into text labels.
 */
#include "ui/components/common/diagnostic_labels.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace kav::ui {

void FPSCounter::onFrame() {
    const float duration = engine::deltaTime();
    if (duration <= 0) return;
    timeleft -= duration;
    // Rates are averaged, not times: frames of 0.01 and 0.03 seconds add 100 and 33.33 and show
    // 66.67, though two frames in 0.04 seconds make 50.
    accum += 1 / duration;
    ++frames;
    if (timeleft > 0) return;

    _text->setText(fmt::format("{:.2f} FPS", accum / static_cast<float>(frames)));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void utils::DpiDisplay::onFirstFrame() {
    object().get<engine::Text>().setText(fmt::format("{:.7g}", engine::screen().dpi));
}

}  // namespace kav::ui
