#pragma once

#include "engine/ui/layout/layout_component.h"

namespace engine {

enum class Fit { Unconstrained, Min, Preferred };

struct ContentSizeFitterValues {
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
    /// Never larger than the parent's rectangle along an axis that it fits, so that what can give way does.
    bool withinParent = false;
};

/// Gives its object the size that it asks for, growing about the pivot. For objects whose size no group controls.
class ContentSizeFitter final : public LayoutComponent, public LayoutController {
public:
    using Values = ContentSizeFitterValues;
    explicit ContentSizeFitter(const Values& values = {}) : _values(values) {}

    /// What the object gets, as last measured.
    float fittedSize(Axis axis) const;
    void arrange(Axis axis) override;

private:
    void onRectChanged() override { markResized(object()); }
    Fit fitAlong(Axis axis) const { return axis == Axis::Horizontal ? _values.horizontal : _values.vertical; }

    Values _values;
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

struct AspectRatioFitterValues {
    AspectMode mode = AspectMode::FitInParent;
    float ratio = 1;  ///< Width by height; one that is not positive leaves the rectangle alone.
};

/// Keeps its object in proportion. The two modes that follow the parent take over the anchors.
class AspectRatioFitter final : public LayoutComponent, public LayoutController {
public:
    using Values = AspectRatioFitterValues;
    explicit AspectRatioFitter(const Values& values = {}) : _values(values) {}

    void arrange(Axis axis) override;

private:
    void onRectChanged() override { markResized(object()); }
    void followParent();

    Values _values;
};

}  // namespace engine
