#pragma once

#include <functional>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Screen;

enum class ScaleMode {
    ConstantPixelSize,     ///< `scaleFactor` pixels to a unit.
    ConstantPhysicalSize,  ///< One pixel to a unit at `referenceDpi`.
    MatchWidth,            ///< The canvas is as wide as `referenceResolution`.
    MatchHeight,
    Expand,  ///< The canvas holds `referenceResolution`, and is larger along one axis.
};

struct CanvasScalerValues {
    ScaleMode mode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    float referenceDpi = 96;
    Vector2 referenceResolution{800, 600};
    /// When given, the scale is never less than what it gives for the screen.
    std::function<float(const Screen&)> leastScale;
};

/// Says how many pixels a unit of the canvas on its object is.
class CanvasScaler final : public Component {
public:
    using Values = CanvasScalerValues;
    explicit CanvasScaler(Values values = {}) : _values(std::move(values)) {}

    Vector2 referenceResolution() const { return _values.referenceResolution; }
    void setReferenceResolution(Vector2 resolution);

    /// 1 where the screen or the values make no sense.
    float scaleFor(const Screen& screen) const;

private:
    void onEnabled() override { refit(); }
    void refit() const;

    Values _values;
};

}  // namespace engine
