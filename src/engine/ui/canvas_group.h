#pragma once

#include "engine/scene/component.h"

namespace engine {

struct CanvasGroupValues {
    float alpha = 1;
    bool blocksRaycasts = true;  ///< When false, pointers pass through everything in the group.
};

/// Fades the graphics on and beneath its object together. What is faded out is still hit.
class CanvasGroup final : public Component {
public:
    using Values = CanvasGroupValues;
    explicit CanvasGroup(const Values& values = {}) : _values(values) {}

    float alpha() const { return _values.alpha; }
    void setAlpha(float alpha) {
        if (alpha != _values.alpha) markChanged();
        _values.alpha = alpha;
    }

    bool blocksRaycasts() const { return _values.blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _values.blocksRaycasts = blocks; }

private:
    void onEnabled() override { markChanged(); }
    void onDisabled() override { markChanged(); }

    Values _values;
};

}  // namespace engine
