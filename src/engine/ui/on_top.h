#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, its object is drawn and hit over the rest of its canvas, free of the clips above it.
/// It keeps its place in the layout: this is for what unfolds over its neighbours.
class OnTop final : public Component {
    void onEnabled() override { markChanged(); }
    void onDisabled() override { markChanged(); }
};

}  // namespace engine
