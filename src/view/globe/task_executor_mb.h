#pragma once

// Not used by the application; kept for running an action in the next frame.

#include <functional>

#include "engine/scene/component.h"

namespace kav::view::utils {

/// Runs one action in the next frame, and then removes itself.
class TaskExecutorMB final : public engine::Component {
public:
    void setup(std::function<void()> action) { _action = std::move(action); }

private:
    void onFrame() override;

    std::function<void()> _action;
};

}  // namespace kav::view::utils
