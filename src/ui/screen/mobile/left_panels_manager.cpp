/*
 * Sizes the phone's background, title bar and line to the open left panel, also while one panel
 * replaces another. preparePanelChange notes the coming panel and a minimum width, and the layout
 * passes that follow hand over from the current panel to the next and resize the three parts. The
 * hand-over waits until the current panel's object is inactive, so both handles can be set at
 * once.
 */
#include "ui/screen/mobile/left_panels_manager.h"

#include <algorithm>

#include "ui/components/common/engine_ui_helper.h"
#include "ui/screen/mobile/left_panel_title_controller.h"
#include "ui/screen/mobile/screen_size.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::ui::screen::mobileLeftPanels {

using namespace engine;

namespace {

/// The share of the screen's width from which the area takes all of it.
constexpr float NEARLY_FULL = 0.75f;

float widthOf(const Handle<RectTransform>& panel) {
    return panel ? ui::utils::EngineUIHelper::UIScreenRect(*panel).width : 0;
}

}  // namespace

void LeftPanelsManager::setup() const {
    _hLine->attachToEdge(Edge::Top, topOffset(), 1);
}

float LeftPanelsManager::topOffset() const {
    return _titleController->scaledHeight();
}

void LeftPanelsManager::onCreated() {
    hide();
    object().get<toolbar::ToolbarController>().preparePanelChange.add(this, &LeftPanelsManager::preparePanelChange);
}

void LeftPanelsManager::setShown(bool shown) const {
    _background->object().setActive(shown);
    _titleController->object().setActive(shown);
    _hLine->object().setActive(shown);
}

void LeftPanelsManager::preparePanelChange(ToolPanel* panel) {
    if (panel) setShown(true);
    // A proxy stands in for the real panel, whose rectangle is the one to measure.
    if (auto* proxy = dynamic_cast<utils::ToolPanelProxy*>(panel)) panel = proxy->getDelegate();
    _nextPanel = panel ? &panel->rect() : nullptr;

    const float screenWidth = ui::utils::screenSizeFor(*this).x;
    // A missing panel counts as 0, so a plain opening or closing sets no minimum. On a screen 400
    // wide, panels of 320 and 350 give 320, which is over 300 and becomes 400.
    _minWidth = std::min(widthOf(_currentPanel), widthOf(_nextPanel));
    if (_minWidth > NEARLY_FULL * screenWidth) _minWidth = screenWidth;
}

void LeftPanelsManager::onAfterLayout() {
    const float toolbarWidth = rect().sizeDelta().x;
    if (!_currentPanel && !_nextPanel) return _hLine->attachToEdge(Edge::Left, 0, toolbarWidth);

    // Also empties the current handle after a closing, when there is no next panel.
    if (!_currentPanel || !_currentPanel->object().activeSelf()) {
        _currentPanel = std::exchange(_nextPanel, nullptr);
        _minWidth = 0;
    }
    const float panelWidth = std::max(_currentPanel ? _currentPanel->sizeDelta().x : 0, _minWidth);
    const float titleWidth = _titleController->setSize(panelWidth, static_cast<bool>(_currentPanel));
    _background->attachToEdge(Edge::Left, 0, toolbarWidth + panelWidth);
    _hLine->attachToEdge(Edge::Left, 0, toolbarWidth + titleWidth);
}

}  // namespace kav::ui::screen::mobileLeftPanels
