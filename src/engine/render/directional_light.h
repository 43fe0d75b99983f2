#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Shines along its object's forward axis. Shaders get the way towards it as `_LightDirection`; while no light is
/// enabled, that is the way back along the camera's view.
class DirectionalLight final : public Component {
private:
    void onEnabled() override;
};

}  // namespace engine
