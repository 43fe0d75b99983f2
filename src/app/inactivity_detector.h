#pragma once

#include "core/event.h"
#include "engine/scene/component.h"

namespace kav::view {

struct InactivityDetectorValues {
    float _inactivityDelay = 0;  ///< Seconds.
    bool _allowDetectionInEditor = false;
};

/// Tells when nobody has touched the screen for a while, and when somebody does again.
/// On the Linux player, keys and the wheel count as touches.
class InactivityDetector final : public engine::Component, private InactivityDetectorValues {
public:
    using Values = InactivityDetectorValues;
    explicit InactivityDetector(Values values) : Values(values) {}

    core::Event<> inactivityStarted;
    core::Event<> inactivityEnded;

    /// Has inactivity start in a moment.
    void trigger();
    engine::Routine triggerInactivityWithDelay(float delay);

private:
    void onCreated() override;
    void onFrame() override;
    void watchKeysAndWheel();
    void noteActivity();

    bool _isInactive = false;
    double _inactivityStartTime = 0;
};

}  // namespace kav::view
