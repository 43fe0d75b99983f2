#pragma once

// Not used by the application; kept for objects that face the camera.

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace kav::view::orbitalPage::satellites {

/// Turns its object to face the main camera, each frame.
class Billboard final : public engine::Component {
public:
    explicit Billboard(bool invert = false) : _invert(invert) {}

private:
    void onFrame() override {
        const engine::Vector3 target = transform().position() - engine::Camera::main().transform().forward();
        transform().lookAt(_invert ? -target : target);
    }

    bool _invert;
};

}  // namespace kav::view::orbitalPage::satellites
