#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace kav::services::inputs {

struct TouchLayersManagerValues {
    engine::Handle<engine::Camera> _orbitalViewCamera;
};

/// Has each touch look for its target in the user interface first, and then through the globe camera.
class TouchLayersManager final : public engine::Component, private TouchLayersManagerValues {
public:
    using Values = TouchLayersManagerValues;
    explicit TouchLayersManager(Values values = {}) : Values(std::move(values)) {}

private:
    void onEnabled() override;
};

}  // namespace kav::services::inputs
