#pragma once

// Not used by the application; kept for layouts that copy the size of another element.

#include <vector>

#include "engine/geometry/math.h"
#include "engine/ui/layout/layout_element.h"

namespace kav::ui::utils {

struct SizeDuplicatorValues {
    engine::Handle<engine::RectTransform> _reference;
    engine::Handle<engine::LayoutElement> _layoutElement;
};

/// Has a layout element prefer the height that another rectangle shows at.
class SizeDuplicator final : public engine::Component, private SizeDuplicatorValues {
public:
    using Values = SizeDuplicatorValues;
    explicit SizeDuplicator(Values values) : Values(std::move(values)) {}

private:
    void onFrame() override;
};

/// Stands where a web page would resize a panel; the canvas does that by itself.
class WebGlPanelResizer final : public engine::Component {};

}  // namespace kav::ui::utils

struct SizeSelectorValues {
    std::vector<engine::Handle<engine::SceneObject>> targets;
    std::vector<engine::Vector2> sizes;  ///< One for each target.
};

/// Takes the size that goes with the last active of its targets, which then fills it.
class SizeSelector final : public engine::Component, public SizeSelectorValues {
public:
    using Values = SizeSelectorValues;
    explicit SizeSelector(Values values) : Values(std::move(values)) {}

private:
    void onFrame() override;
};
