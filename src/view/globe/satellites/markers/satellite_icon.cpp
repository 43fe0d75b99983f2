/*
 * Keeps a marker's pictures, title and optional count badge at one common alpha, the product of a
 * global and an icon factor. `setup` fills in the title and the starting state, and later calls
 * change one aspect each. Selection swaps two objects, while highlighting only swaps the sprite of
 * the unselected one.
 */
#include "view/globe/satellites/markers/satellite_icon.h"

#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/common/text_space_insertor.h"
#include "view/globe/satellites/hit_area.h"
#include "view/globe/satellites/markers/satellite_text_panel_controller.h"

namespace kav::ui::orbitalPage::satellites {

using utils::EngineUIHelper;

void SatelliteIcon::setup(std::string name, std::string_view title, bool isFutureSatellite, int satelliteCount) {
    object().setName(std::move(name));
    _label->setText(kav::utils::TextSpaceInsertor::formatTitle(title));
    _isFutureSatellite = isFutureSatellite;
    // The sprite chosen here depends on `_isFutureSatellite`, so the flag has to be stored first.
    Unhighlight();
    _selectedIcon->object().setActive(false);
    if (satelliteCount > 1) _satelliteCountLabel->setText(std::to_string(satelliteCount));
    setFootprintVisibleDot(false);
}

void SatelliteIcon::changeAlpha(float& factor, float value) {
    // The 3D markers are told their alpha in every frame, and their titles' own fade must not be undone each time.
    if (std::exchange(factor, value) != value) updateAlpha();
}

void SatelliteIcon::updateAlpha() const {
    const float alpha = _globalAlpha * _iconAlpha;
    // Either factor at 0 deactivates the whole object, and both must be above 0 to bring it back.
    // Factors of 0.5 and 0.5 give 0.25.
    object().setActive(alpha > 0);
    for (const auto* sprite :
         {&_unselectedIcon, &_selectedIcon, &_titleBarLeft, &_titleBarRight, &_footprintVisibleIcon})
        EngineUIHelper::changeSpriteAlpha(**sprite, alpha);
    _label->changeAlpha(alpha);
    // Icons without a badge stop here. The label is taken to exist whenever the image does.
    if (!_satelliteCountImage) return;
    EngineUIHelper::changeSpriteAlpha(*_satelliteCountImage, alpha);
    EngineUIHelper::changeTextAlpha(*_satelliteCountLabel, alpha);
}

void SatelliteIcon::setSelected(bool selected) const {
    _selectedIcon->object().setActive(selected);
    _unselectedIcon->object().setActive(!selected);
}

void SatelliteIcon::setFootprintVisibleDot(bool active) const {
    // This switches the renderer and not its object, so the dot's alpha is still kept up to date
    // while it is hidden.
    _footprintVisibleIcon->setEnabled(active);
}

void SatelliteIcon::enableHitArea(bool enable) const {
    _hitArea->object().setActive(enable);
}

void SatelliteIcon::Highlight() const {
    // A selected icon shows no change, but the sprite stays set and appears when the selection
    // ends, unless `Unhighlight` came first.
    _unselectedIcon->setSprite(_highlightedSprite);
}

void SatelliteIcon::Unhighlight() const {
    _unselectedIcon->setSprite(_isFutureSatellite ? _futureSatellite : _actualSatellite);
}

}  // namespace kav::ui::orbitalPage::satellites
