#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace kav::ui::orbitalPage {

struct UIMaskSphereControllerValues {
    engine::Handle<engine::Transform> _sphere;  ///< One unit across.
    engine::Handle<engine::Camera> _3DCamera;
    float _earthRadius = 1;
};

/// Keeps the mask that hides markers behind the globe as large as the globe's disc on the screen, and as deep among the
/// markers as the globe's centre.
class UIMaskSphereController final : public engine::Component, private UIMaskSphereControllerValues {
public:
    using Values = UIMaskSphereControllerValues;
    explicit UIMaskSphereController(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override;
};

}  // namespace kav::ui::orbitalPage
