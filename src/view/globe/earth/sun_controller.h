#pragma once

#include "engine/scene/component.h"

namespace kav::view::orbitalPage::earth {

struct SunControllerValues {
    float _speed = 0;  ///< Degrees a second.
    float _angle = 0;
    float _initialRotationDuration = 0;
};

/// Turns the sun about its parent's up axis while enabled.
class SunController final : public engine::Component, private SunControllerValues {
public:
    using Values = SunControllerValues;
    explicit SunController(Values values = {}) : Values(values) {}

    float angle() const { return _angle; }

    /// Turns on to where an unturned sun stands, and disables the controller there.
    void catchUpAndDisable(float duration);
    /// The same, after a pause.
    void startInitialCatchUp();

private:
    void onFrame() override;
    void setAngle(float angle);
    engine::Routine catchUpAfterPause();

    bool _catchingUp = false;
};

}  // namespace kav::view::orbitalPage::earth
