#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Nothing beneath its object is drawn or hit outside the object's rectangle. Clips nest, and stay upright.
class RectClip final : public Component {
    void onEnabled() override { markChanged(); }
    void onDisabled() override { markChanged(); }
};

}  // namespace engine
