#include "ui/screen/ui_manager.h"

namespace kav::ui {

void UIManager::describe([[maybe_unused]] tarvo::Description<UIManager>& type) {}

}  // namespace kav::ui
