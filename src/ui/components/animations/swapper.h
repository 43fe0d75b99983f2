#pragma once

// Not used by the application; kept for a scene that swaps two elements.

#include "engine/scene/component.h"

namespace kav::ui::utils {

struct SwapperValues {
    engine::Handle<engine::RectTransform> firstElement;
    engine::Handle<engine::RectTransform> secondElement;
    float duration = 0;
};

/// Has two elements change places.
class Swapper final : public engine::Component, public SwapperValues {
public:
    using Values = SwapperValues;
    explicit Swapper(Values values) : Values(std::move(values)) {}

    /// Ignored while they are on their way.
    void Swap();

private:
    bool _canSwap = true;
};

}  // namespace kav::ui::utils
