/*
 * Slides the strip of tool buttons in and out and lights the button of the open panel. User clicks
 * go through toggle, which also closes the panels when the strip leaves, while panel changes can
 * move the strip through slide alone. Every movement ends in shiftStrip, where 0 is fully in and
 * the strip's own width is fully out.
 */
#include "ui/screen/mobile/mobile_toolbar_panel.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::ui::screen::toolbar {

void MobileToolbarPanel::describe(tarvo::Description<MobileToolbarPanel>& type) {
    type.injectionMethod(&MobileToolbarPanel::setup, "panelsService");
}

void MobileToolbarPanel::setup(services::panels::PanelsService& panelsService) {
    panelsService.openPanelChanged.add(this, &MobileToolbarPanel::onOpenPanelChanged);
}

float MobileToolbarPanel::scaledWidth() const {
    return rect().width() * rect().localScale().x;
}

void MobileToolbarPanel::onCreated() {
    _toggleButton->clicked.add(this, &MobileToolbarPanel::toggle);
    // Puts the strip out of sight from the start, to match _toolbarVisible, which begins as false.
    onRectChanged();
}

void MobileToolbarPanel::onRectChanged() {
    shiftStrip(rect().sizeDelta().x);
}

void MobileToolbarPanel::onOpenPanelChanged(PanelId, PanelId newPanel) {
    bool ownPanel = false;
    for (const auto& button : _buttons) {
        button->setActive(button->id() == newPanel);
        ownPanel = ownPanel || button->id() == newPanel;
    }
    // Toggle can only show the strip here, so it does not reach closeAll and the search stays
    // open.
    if (newPanel == PanelId::SEARCH && !_toolbarVisible) toggle();
    // What opens on the other side stands in the middle of the gap, and its name would run under the strip.
    if (newPanel != PanelId::NONE && !ownPanel && _toolbarVisible) slide(false);
}

void MobileToolbarPanel::toggle() {
    slide(!_toolbarVisible);
    if (!_toolbarVisible) _toolbarController->closeAll();
}

void MobileToolbarPanel::slide(bool visible) {
    _toolbarVisible = visible;
    // Otherwise two tweens would move the strip at once, and the old one's completion could switch
    // off a strip that is being shown again.
    _slide.kill();
    // Starts from the present offset, so a slide reversed halfway turns back from where it is.
    _slide = engine::tweenFloat(*this, _toolbar->offsetMin().x, visible ? 0 : rect().width(), _transitionDuration,
                                [this](float shift) { shiftStrip(shift); });
    // The strip must be active while it slides in, but goes inactive only once it is fully out.
    if (visible) return _toolbar->object().setActive(true);
    _slide.onComplete([this] { _toolbar->object().setActive(false); });
}

void MobileToolbarPanel::shiftStrip(float shift) const {
    // Moves both edges alike to keep the width: 90 wide with shift 30 spans 30 to 120.
    _toolbar->setOffsets({shift, _toolbar->offsetMin().y}, {rect().sizeDelta().x + shift, _toolbar->offsetMax().y});
}

}  // namespace kav::ui::screen::toolbar
