/*
 * Sets the text, icon and measures of a left panel's title, changing one axis of its rectangle at
 * a time.
 */
#include "ui/screen/mobile/left_panel_title_controller.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kav::ui::screen::mobileLeftPanels {

void LeftPanelTitleController::setTitle(std::string text) const {
    _text->setText(std::move(text));
}

void LeftPanelTitleController::setIconSatellite() const {
    _icon->setSprite(_satelliteIcon);
}

void LeftPanelTitleController::setIconTeleport() const {
    _icon->setSprite(_teleportIcon);
}

void LeftPanelTitleController::setIconOffice() const {
    _icon->setSprite(_officeIcon);
}

float LeftPanelTitleController::scaledHeight() const {
    return scale() * rect().height();
}

float LeftPanelTitleController::setSize(float panelWidth, bool hasPanel) const {
    // Passes the vertical size through unchanged. A width of 300 gives a size delta of 299, yet
    // 300 is returned, and the right border shows only without a panel.
    rect().setSizeDelta({panelWidth - 1, rect().sizeDelta().y});
    _rightBorder->setEnabled(!hasPanel);
    return panelWidth;
}

void LeftPanelTitleController::setLeftOffset(float width) const {
    // Moves the left offset alone; the lower one is written back as read.
    rect().setOffsetMin({width, rect().offsetMin().y});
}

}  // namespace kav::ui::screen::mobileLeftPanels
