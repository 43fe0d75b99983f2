/*
 * Registers both root handles for automatic injection, the scene's before the screen's; the order
 * of the calls is the order of registration.
 */
#include "ui/screen/ui_manager.h"

#include "ui/screen/root/screen_ui_controller_proxy.h"
#include "view/globe/scene_ui_controller.h"

namespace kav::ui {

void UIManager::describe(tarvo::Description<UIManager>& type) {
    type.autoInject(&UIManager::_sceneUIController, "_sceneUIController");
    type.autoInject(&UIManager::_screenUIController, "_screenUIController");
}

}  // namespace kav::ui
