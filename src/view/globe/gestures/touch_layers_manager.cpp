/*
 * Registers two touch layers when enabled, one on its own object and one on the camera's.
 */
#include "view/globe/gestures/touch_layers_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/touch_layers.h"
#include "engine/touch/touch_manager.h"
#include "engine/ui/ui_touch_layer.h"

namespace kav::services::inputs {

void TouchLayersManager::onEnabled() {
    // The interface layer must be added first to be asked first.
    engine::touchManager().addLayer(object().add<engine::UiTouchLayer>());
    engine::touchManager().addLayer(_orbitalViewCamera->object().add<engine::CameraTouchLayer>());
}

}  // namespace kav::services::inputs
