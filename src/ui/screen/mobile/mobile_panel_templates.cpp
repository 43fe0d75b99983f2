/*
 * Joins loaded phone panels to the scene's toolbar and title bar and sizes them to the screen.
 * onInstantiated stores the parameters; the sizing methods return early while these are empty, so
 * enabling a panel before that has no effect.
 */
#include "ui/screen/mobile/mobile_panel_templates.h"

#include <algorithm>

#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/mobile/left_panels_manager.h"
#include "ui/screen/mobile/mobile_tool_panel_animation_controller.h"
#include "ui/screen/mobile/mobile_toolbar_panel.h"
#include "ui/screen/mobile/screen_size.h"

namespace kav::ui::screen::utils {

using namespace engine;
using ui::utils::screenSizeFor;
using ui::utils::UIModuleScaler;

void MobilePanelAutoLoadingTemplate::onInstantiated(AutoLoadingTemplateParameters* parameters) {
    _parameters = core::required(dynamic_cast<MobileToolPanelsAutoLoadingTemplateParameters*>(parameters),
                                 "The parameters of a mobile panel");
    if (auto* animation = object().find<animations::MobileToolPanelAnimationController>())
        animation->setToolbarPanel(_parameters->toolbarPanel);
    if (rect().anchorMin().y == 0) rect().setOffsetMin({rect().offsetMin().x, 0});
}

void MobileTeleportAutoLoadingTemplate::setMaxWidthPercent(float percent) {
    _maxWidthPercent = percent;
    if (isActiveAndEnabled()) onEnabled();
}

void MobileTeleportAutoLoadingTemplate::onEnabled() {
    if (!_parameters) return;
    const Vector2 screenSize = screenSizeFor(*this);
    // At 50 percent, a screen of 400 and a panel of 250 give a scale of 0.8.
    const float scale = _maxWidthPercent / 100 * screenSize.x / rect().width();
    object().get<UIModuleScaler>().forceScale(scale);

    const float top = _parameters->leftPanelsManager->topOffset();
    // The height is divided by the scale because the scale shrinks it again: 760 of room at 0.8
    // takes 950.
    rect().attachToEdge(Edge::Top, top, (screenSize.y - top) / scale);
}

void MobileAboutUsAutoLoadingTemplate::place() {
    // Enough to reach beneath the toolbar.
    constexpr float BACKGROUND_OVERLAP = 10;

    const Vector2 screenSize = screenSizeFor(*this);
    if (!_parameters || screenSize == _placedFor) return;
    _placedFor = screenSize;

    const float room = screenSize.x - _parameters->toolbarPanel->scaledWidth();
    const float backgroundScale = (room + BACKGROUND_OVERLAP) / _background->width();
    _background->setLocalScale({backgroundScale, backgroundScale, 1});
    rect().setSizeDelta(_background->sizeDelta() * room / _background->width());
    // The smaller ratio wins, so the content overflows neither way.
    _content->object().get<UIModuleScaler>().forceScale(
        std::min(screenSize.y / _content->height(), room / _content->width()));

    const float shift = (screenSize.y - rect().sizeDelta().y) / 2;
    // Only the difference from the last shift is added, since the button's position already holds
    // that one: going from 100 to 80 moves it by -20.
    _closeButton->setAnchoredPosition(_closeButton->anchoredPosition() +
                                      Vector2(0, shift - std::exchange(_closeButtonShift, shift)));
}

}  // namespace kav::ui::screen::utils
