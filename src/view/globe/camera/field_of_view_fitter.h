#pragma once

#include <vector>

#include "engine/geometry/math.h"
#include "ui/components/layout/screen_follower.h"

namespace engine {
class Camera;
}

namespace kav::view::orbitalPage::camera {

/// The vertical field of view, in degrees, that shows across a viewport of `viewportSize` no less than `reference`
/// shows across one `referenceAspect` times as wide as it is high; never less than `reference`.
float fieldOfViewFor(engine::Vector2 viewportSize, float reference, float referenceAspect = 1);

struct FieldOfViewFitterValues {
    std::vector<engine::Handle<engine::Camera>> _cameras;  ///< The first one's field of view is the reference.
    float _referenceAspect = 1;  ///< Of the screen on which the globe and what stands round it were placed.
};

/// Widens the field of view of cameras that draw over the whole screen when the screen is narrower than the one that
/// the scene was placed for, so that the globe keeps its room across it; an upright screen would crop it.
class FieldOfViewFitter final : public ui::utils::ScreenFollower, private FieldOfViewFitterValues {
public:
    using Values = FieldOfViewFitterValues;
    explicit FieldOfViewFitter(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override;
    void onScreenChanged(const engine::Screen& screen) override;

    float _reference = 0;
};

}  // namespace kav::view::orbitalPage::camera
