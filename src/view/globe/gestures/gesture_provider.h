#pragma once

#include <vector>

#include "core/event.h"
#include "engine/geometry/math.h"

namespace kav::view::orbitalPage::camera {

/// What fingers do on the globe.
class GestureProvider {
public:
    virtual ~GestureProvider() = default;

    core::Event<> tapped;
    /// How many pixels two fingers have spread since their last move.
    core::Event<float> scaled;
    /// How far the finger has gone since the last report, in fractions of the screen's width and height.
    core::Event<engine::Vector2> panned;
    /// Where, in pixels from the lower left of the screen.
    core::Event<engine::Vector2> longPressed;
};

/// Reports whatever one of several providers reports.
class CombinedGestureProvider final : public GestureProvider, public core::Tracked {
public:
    explicit CombinedGestureProvider(const std::vector<GestureProvider*>& providers);
};

}  // namespace kav::view::orbitalPage::camera
