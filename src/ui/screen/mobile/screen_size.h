#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace kav::ui::utils {

/// The size of the screen in the units of the canvas that the component is on.
inline engine::Vector2 screenSizeFor(const engine::Component& component) {
    return engine::canvasOf(component.object()).rect().size();
}

}  // namespace kav::ui::utils
