/*
 * Gives every layout one way to clear the screen: a tap from the gesture provider and the Escape
 * key both end in closeAll. Injection stores the services first and subscribes last, so a tap
 * finds them in place.
 */
#include "ui/screen/root/screen_ui_controller.h"

#include "engine/touch/input.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "view/globe/gestures/gesture_provider.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen {

void ScreenUIController::describe(tarvo::Description<ScreenUIController>& type) {
    type.injectionMethod(&ScreenUIController::inject, "selectionService", "panelsService", "gestureProvider");
}

void ScreenUIController::inject(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                std::shared_ptr<services::panels::PanelsService> panelsService,
                                view::orbitalPage::camera::GestureProvider& gestureProvider) {
    _selectionService = std::move(selectionService);
    _panelsService = std::move(panelsService);
    gestureProvider.tapped.add(this, &ScreenUIController::closeAll);
}

// Safe to call only after inject, as it uses both services unchecked; onFrame tests for that
// itself.
void ScreenUIController::closeAll() {
    _panelsService->closeAll();
    _selectionService->selectOrbitalPosition(nullptr);
    // Goes through the virtual getter, so each layout clears its own service.
    earthIconAttachedPanelsService().deselectAll();
    // Raised last, so listeners are called after the panels and selections have been told to
    // clear.
    closeAllRequested.raise();
}

void ScreenUIController::onFrame() {
    // During start-up there is nothing to close yet.
    if (_panelsService && engine::input().keyDown(engine::Key::Escape)) closeAll();
}

}  // namespace kav::ui::screen
