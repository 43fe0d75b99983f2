/*
 * Switches the button's sprite between lit and unlit, and searches its list of compatible panels,
 * where an empty list matches none.
 */
#include "ui/screen/mobile/mobile_toolbar_button.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace kav::ui::screen::toolbar {

void MobileToolbarButton::setActive(bool active) const {
    _image->setSprite(active ? _activeSprite : _inactiveSprite);
}

bool MobileToolbarButton::isCompatibleWith(PanelId panelId) const {
    return std::ranges::find(compatiblePanelIds, panelId) != compatiblePanelIds.end();
}

}  // namespace kav::ui::screen::toolbar
