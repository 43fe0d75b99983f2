/*
 * Chains a connecting line and a panel's unfolding into one sequence, the line first on opening
 * and the panel first on closing. Each start completes the previous sequence before it builds a
 * new one.
 */
#include "ui/components/animations/tool_panel_animation_controller.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "ui/components/animations/panel_animation_controller.h"
#include "ui/components/animations/white_line_angle_controller.h"

namespace kav::ui::animations {

using namespace engine;

void LargeScreenToolPanelAnimationController::startOpeningAnimation(Vector2 startPosition, bool,
                                                                    Callback finishCallback) {
    // This must come before the panel's new sequence is created, which sets scale and alphas at
    // once; finishing the old one afterwards could overwrite them.
    _sequence.complete();
    const Sequence panel = _panelAnimationController->createOpeningSequence();

    // Dividing the world position by the canvas's scale gives canvas units: 300 at scale 1.5
    // becomes 200.
    const float panelY = transform().position().y / canvasOf(object()).transform().localScale().y;
    _whiteLine->placeLine(startPosition, {startPosition.x, panelY}, 1);
    _sequence = _whiteLine->createOpeningSequence().append(panel);
    if (finishCallback) _sequence.onComplete(std::move(finishCallback));
}

void LargeScreenToolPanelAnimationController::startClosingAnimation(Callback finishCallback) {
    _sequence.complete();
    _sequence = _panelAnimationController->createCloseSequence().append(_whiteLine->createCloseSequence());
    _sequence.setTimeScale(_reverseTimeScale);
    if (finishCallback) _sequence.onComplete(std::move(finishCallback));
}

}  // namespace kav::ui::animations
