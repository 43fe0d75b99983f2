/*
 * Derives two events from a single deadline on the game clock. Each sign of activity moves the
 * deadline `_inactivityDelay` seconds ahead, and onFrame raises inactivityStarted once the clock
 * has passed it. The `_isInactive` flag makes the two events take turns.
 */
#include "app/inactivity_detector.h"

#include "engine/scene/routine.h"
#include "engine/touch/touch_manager.h"
#include "infrastructure/logging/logger.h"

namespace kav::view {

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<InactivityDetector>();

}  // namespace

void InactivityDetector::trigger() {
    startRoutine(triggerInactivityWithDelay(0.2f));
}

engine::Routine InactivityDetector::triggerInactivityWithDelay(float delay) {
    co_await engine::seconds(delay);
    // Pulls the deadline back to now, so that a frame with a later time finds it passed; activity
    // in between pushes it out again.
    _inactivityStartTime = engine::gameTime();
}

void InactivityDetector::onCreated() {
    engine::touchManager().touchesBegan.add(this, &InactivityDetector::noteActivity);
    engine::touchManager().touchesMoved.add(this, &InactivityDetector::noteActivity);
    // At this stage, since a list under the mouse takes the wheel in the next one.
    if (engine::platform().id == engine::PlatformId::LinuxPlayer)
        engine::input().gestureStage.add(this, &InactivityDetector::watchKeysAndWheel);
    // Starts the first countdown, since the initial deadline of 0 would be passed almost at once.
    noteActivity();
}

void InactivityDetector::watchKeysAndWheel() {
    const engine::Input& input = engine::input();
    if (input.wheelSteps() != 0 || !input.typedText().empty() || input.keyDown(engine::Key::Escape)) noteActivity();
}

void InactivityDetector::noteActivity() {
    // With a delay of 30, activity at 100 sets 130, and onFrame needs a time above 130.
    _inactivityStartTime = engine::gameTime() + _inactivityDelay;
    if (!_isInactive) return;
    _isInactive = false;
    logger.Debug("Inactivity ended");
    inactivityEnded.raise();
}

void InactivityDetector::onFrame() {
    if (_isInactive || engine::gameTime() <= _inactivityStartTime) return;
    if (engine::platform().isEditor() && !_allowDetectionInEditor) return;
    _isInactive = true;
    logger.Debug("Inactivity detected");
    inactivityStarted.raise();
}

}  // namespace kav::view
