#pragma once

#include "engine/ui/layout/layout_group.h"

namespace kav::ui::utils::components {

struct AdjustableHeightElementValues {
    engine::Handle<engine::Component> _content;  ///< A LayoutSource, whose rectangle keeps its own height.
    float _speed = 400;                          ///< Units a second.
};

/// Prefers a share of its content's height, and follows a change of that height at a steady speed.
class AdjustableHeightElement final : public engine::LayoutComponent,
                                      public engine::LayoutSource,
                                      private AdjustableHeightElementValues {
public:
    using Values = AdjustableHeightElementValues;
    explicit AdjustableHeightElement(Values values) : Values(std::move(values)) {}

    float visibleHeightFactor() const { return _visibleHeightFactor; }
    void setVisibleHeightFactor(float factor) { setAndRebuild(_visibleHeightFactor, factor); }
    /// Sets the factor, and catches up with the content at once.
    void setImmediateHeight(float ratio);

    engine::LayoutSizes sizes(engine::Axis axis) const override;
    int layoutPriority() const override { return 1; }

private:
    void onFrame() override;

    float _visibleHeightFactor = 1;
    float _targetHeight = 0;
    float _currentHeight = 0;
};

struct MaxHeightLayoutValues {
    engine::Handle<engine::LayoutGroup> _content;
    float _maxHeight = 0;
};

/// Asks for the room of a layout group, but no more than a height.
class MaxHeightLayout final : public engine::LayoutComponent,
                              public engine::LayoutSource,
                              private MaxHeightLayoutValues {
public:
    using Values = MaxHeightLayoutValues;
    explicit MaxHeightLayout(Values values) : Values(std::move(values)) {}

    float maxHeight() const { return _maxHeight; }
    void setMaxHeight(float height) { setAndRebuild(_maxHeight, height); }

    engine::LayoutSizes sizes(engine::Axis axis) const override;
    int layoutPriority() const override { return 1; }

private:
    void onAfterLayout() override;

    float _askedHeight = 0;
};

/// Has its rectangle copy another's, out of reach of the layout group above it.
class DeportedUIElementLayout final : public engine::LayoutComponent,
                                      public engine::LayoutController,
                                      public engine::LayoutIgnorer {
public:
    explicit DeportedUIElementLayout(engine::Handle<engine::RectTransform> reference)
        : _reference(std::move(reference)) {}

    void arrange(engine::Axis) override { follow(); }

private:
    void onAfterLayout() override { follow(); }
    void follow() const;

    engine::Handle<engine::RectTransform> _reference;
};

}  // namespace kav::ui::utils::components
