#pragma once

#include <functional>

#include "engine/ui/controls/scroll_view.h"

namespace kav::ui::utils::components {

/// A scroll view whose vertical limits are somebody else's to set.
class ControllableScrollRect final : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    /// From the asked to the allowed distance by which the content's top has moved above the view's.
    std::function<float(float)> yScrollAdjuster = [](float y) { return y; };

private:
    void setContentAnchoredPosition(engine::Vector2 position) override;
};

struct CenteredScrollRectMotionControllerValues {
    engine::Handle<ControllableScrollRect> _scrollRect;
    engine::Handle<engine::RectTransform> _scrollContent;
    float allowedMargin = 0;
};

/// Lets content scroll a margin past both of its ends, and keeps content that is shorter than the view in its middle.
class CenteredScrollRectMotionController final : public engine::Component,
                                                 public CenteredScrollRectMotionControllerValues {
public:
    using Values = CenteredScrollRectMotionControllerValues;
    explicit CenteredScrollRectMotionController(Values values) : Values(std::move(values)) {}

private:
    void onCreated() override;
    float adjust(float y) const;
};

}  // namespace kav::ui::utils::components
