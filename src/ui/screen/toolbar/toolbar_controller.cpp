/*
 * Turns clicks into requests to the panels service and shows or hides panels when the service
 * reports a change, so a click by itself never touches a panel. A change with a panel showing
 * starts a transition: that panel hides, and its callback shows whichever panel the service names
 * by then. Changes during the transition just move the awaited mark, and clicks are ignored until
 * it ends.
 */
#include "ui/screen/toolbar/toolbar_controller.h"

#include "engine/ui/layout/layout.h"
#include "infrastructure/container/tarvo_context.h"
#include "ui/components/common/engine_ui_helper.h"

namespace kav::ui::screen::toolbar {

using namespace engine;

namespace {

// Every handle up to the match is dereferenced, so the lists must hold no null ones. No match, the
// usual answer for NONE, gives null.
template <class T>
T* firstWithId(const std::vector<Handle<T>>& items, PanelId panelId) {
    for (const auto& item : items)
        if (item->panelId() == panelId) return item.get();
    return nullptr;
}

}  // namespace

void ToolbarController::describe(tarvo::Description<ToolbarController>& type) {
    type.injectionMethod(&ToolbarController::setup, "context", "panelsService");
}

void ToolbarController::setup(tarvo::TarvoContext& context,
                              std::shared_ptr<services::panels::PanelsService> panelsService) {
    for (const auto& button : _buttons) button->buttonClicked.add(this, &ToolbarController::onButtonClicked);
    // Done before the service's event is connected, so no change can show a panel that has not
    // been through InjectDependencies.
    for (const auto& panel : _panels) context.InjectDependencies(panel);
    _panelsService = std::move(panelsService);
    _panelsService->openPanelChanged.add(this, &ToolbarController::onOpenPanelChanged);
}

// Passing the visible panel's own id makes the click ask for NONE. During a transition there is no
// visible panel, so nothing happens.
void ToolbarController::closeAll() {
    if (_visiblePanel) onButtonClicked(_visiblePanel->panelId());
}

void ToolbarController::onButtonClicked(PanelId panelId) {
    if (_transitionPending) return;
    const bool isShown = _visiblePanel && _visiblePanel->panelId() == panelId;
    _panelsService->openPanel(isShown ? PanelId::NONE : panelId);
}

// The service is asked, here and after the closing, since an earlier listener may have changed the panel again.
void ToolbarController::onOpenPanelChanged() {
    ToolPanel* coming = firstWithId(_panels, _panelsService->visiblePanel());
    preparePanelChange.raise(coming);
    if (_transitionPending) return awaitShowOf(coming);
    if (!_visiblePanel) return showOpenPanel();

    // Set before hide(), whose callback may run at once and clears it again; the test after the
    // call tells the two cases apart.
    _transitionPending = true;
    // Emptied before the hiding, so that a panel shown by an immediate callback is not overwritten
    // here.
    const Handle<ToolPanel> closing = std::exchange(_visiblePanel, nullptr);
    closing->closeRequested.remove(this, &ToolbarController::closeAll);
    closing->hide(false, [toolbar = Handle<ToolbarController>(this)] {
        if (toolbar) toolbar->showOpenPanel();
    });
    // After the hiding, which has ended whatever the closing panel was doing with the keys.
    if (_transitionPending) awaitShowOf(firstWithId(_panels, _panelsService->visiblePanel()));
}

void ToolbarController::awaitShowOf(ToolPanel* coming) {
    // Also ends the call when both are null, and keeps a panel from being told twice.
    if (_awaited.get() == coming) return;
    if (_awaited) _awaited->awaitShow(false);
    _awaited = coming;
    if (_awaited) _awaited->awaitShow(true);
}

void ToolbarController::showOpenPanel() {
    _transitionPending = false;
    _awaited = nullptr;
    _visiblePanel = firstWithId(_panels, _panelsService->visiblePanel());
    if (!_visiblePanel) return;

    // Paired with the removal when the panel closes; without that, a panel shown twice would call
    // closeAll twice.
    _visiblePanel->closeRequested.add(this, &ToolbarController::closeAll);
    // The button may have been revealed in this very frame.
    forceLayout();
    _visiblePanel->show(startPointOf(*_visiblePanel), useHorizontalLinks);
}

Vector2 ToolbarController::startPointOf(const ToolPanel& panel) const {
    using ui::utils::EngineUIHelper;
    const Rect button = EngineUIHelper::UIScreenRect(
        core::required(firstWithId(_buttons, panel.panelId()), "The button of a tool panel").rect());
    if (useHorizontalLinks) return {button.x, button.center().y};

    // With y growing upwards, a panel above starts from the button's top. For a button from 100 to
    // 140, a panel at 150 starts at 140 and one at 20 starts at 100.
    const bool opensAbove = EngineUIHelper::UIScreenRect(panel.rect()).y > button.y;
    return {button.center().x, opensAbove ? button.max().y : button.y};
}

}  // namespace kav::ui::screen::toolbar
