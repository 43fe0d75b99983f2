#pragma once

#include "engine/touch/touch_layers.h"

namespace engine {

/// The topmost graphic that takes pointer events, on any canvas.
class UiTouchLayer final : public TouchLayer {
public:
    SceneObject* targetAt(Vector2 screenPosition) const override;
    Ray rayAt(Vector2 screenPosition) const override;
};

}  // namespace engine
