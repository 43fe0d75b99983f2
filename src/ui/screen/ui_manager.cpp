#include "ui/screen/ui_manager.h"

#include "view/globe/scene_ui_controller.h"

namespace kav::ui {

void UIManager::describe(tarvo::Description<UIManager>& type) {
    type.autoInject(&UIManager::_sceneUIController, "_sceneUIController");
}

}  // namespace kav::ui
