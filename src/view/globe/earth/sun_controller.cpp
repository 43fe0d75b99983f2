/*
 * Advances an angle each frame by speed times frame time, until an eased tween takes it to 360
 * degrees and disables the component.
 */
#include "view/globe/earth/sun_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace kav::view::orbitalPage::earth {

namespace {

constexpr float FULL_TURN = 360;
constexpr float INITIAL_PAUSE = 2;

}  // namespace

void SunController::catchUpAndDisable(float duration) {
    _catchingUp = true;
    // From 270 degrees this turns the remaining 90, and 360 looks the same as 0. The flag set
    // above keeps onFrame from writing the angle meanwhile.
    engine::tweenFloat(*this, _angle, FULL_TURN, duration, [this](float angle) { setAngle(angle); })
        .setEase(engine::Ease::InOutQuad)
        .onComplete([this] {
            _catchingUp = false;
            setEnabled(false);
        });
}

void SunController::startInitialCatchUp() {
    startRoutine(catchUpAfterPause());
}

void SunController::onFrame() {
    if (!_catchingUp) setAngle(std::fmod(_angle + _speed * engine::deltaTime(), FULL_TURN));
}

void SunController::setAngle(float angle) {
    _angle = angle;
    transform().setLocalRotation(engine::angleAxis(angle, engine::UP));
}

engine::Routine SunController::catchUpAfterPause() {
    // The flag is still unset here, so the tween starts from whatever angle is reached by then.
    co_await engine::seconds(INITIAL_PAUSE);
    catchUpAndDisable(_initialRotationDuration);
}

}  // namespace kav::view::orbitalPage::earth
