/*
 * Connects the satellite selection, the panels service and the two sub-panels into one group. A
 * selection only asks the service to open SATELLITE; the service's openPanelChanged then leads to
 * show() or hide(). _selectedPanel remembers which sub-panel is in front, and switchTo() exchanges
 * it. The proxies must be set before setup(), which subscribes to their events.
 */
#include "ui/screen/satellite/group/selected_satellite_meta_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "model/satellites/satellite.h"
#include "services/selection/selection_service.h"
#include "ui/components/animations/panel_animation_controller.h"
#include "ui/screen/satellite/group/selected_satellite_panel_animation_controller.h"

namespace kav::ui::screen::satellitePanel {

using engine::CanvasGroup;
using engine::Handle;
using services::panels::PanelId;

namespace {

constexpr float LINE_FADE_SECONDS = 0.3f;

}  // namespace

void SelectedSatelliteIcon::setSatellite(const model::Satellite& satellite) {
    _nameLabel->setText(satellite.title.value_or(""));
}

void SelectedSatelliteMetaPanel::describe(tarvo::Description<SelectedSatelliteMetaPanel>& type) {
    type.autoInject(&SelectedSatelliteMetaPanel::_smallPanel, "_smallPanel");
    type.autoInject(&SelectedSatelliteMetaPanel::_bigPanel, "_bigPanel");
    type.injectionMethod(&SelectedSatelliteMetaPanel::setup, "selectionService", "panelsService");
}

void SelectedSatelliteMetaPanel::setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                       std::shared_ptr<services::panels::PanelsService> panelsService) {
    _selectionService = std::move(selectionService);
    _panelsService = std::move(panelsService);

    _selectionService->selectedSatelliteChanged.add(
        this, [this](const auto&, auto& selected) { onSelectedSatelliteChanged(selected.satellite()); });
    _smallPanel->closeRequested().add(this, &SelectedSatelliteMetaPanel::onCloseRequested);
    _smallPanel->expandRequested().add(this, [this] { switchTo(*_bigPanel, *_bigPanelLine); });
    // Closing the big panel returns to the small one, whereas the small panel's close request
    // clears the selection and closes the panels.
    _bigPanel->closeRequested().add(this, [this] { switchTo(*_smallPanel, *_smallPanelLine); });
    _panelsService->openPanelChanged.add(this, &SelectedSatelliteMetaPanel::onOpenPanelChanged);
}

void SelectedSatelliteMetaPanel::setSubPanelProxies(Handle<SatelliteSmallPanelProxy> smallPanelProxy,
                                                    Handle<SatelliteBigPanelProxy> bigPanelProxy) {
    _smallPanel = std::move(smallPanelProxy);
    _bigPanel = std::move(bigPanelProxy);
}

void SelectedSatelliteMetaPanel::onSelectedSatelliteChanged(const model::SatellitePtr& satellite) {
    if (satellite) _panelsService->openPanel(PanelId::SATELLITE);
    // A visible group takes the new satellite at once. A hidden one is filled by
    // onOpenPanelChanged(), which reads the selection itself.
    if (isVisible()) setSatellite(satellite);
}

void SelectedSatelliteMetaPanel::onOpenPanelChanged(PanelId previousPanel, PanelId newPanel) {
    if (previousPanel == PanelId::SATELLITE) {
        hide();
    } else if (newPanel == PanelId::SATELLITE) {
        // Filled before it is shown, so that the opening does not start with the previous
        // satellite's content.
        setSatellite(_selectionService->selectedOrbitalPosition().selectedSatellite().satellite());
        show();
    }
}

// hide() is not called here; it follows from onOpenPanelChanged() when the service reports that
// SATELLITE has been left.
void SelectedSatelliteMetaPanel::onCloseRequested() {
    _selectionService->selectOrbitalPosition(nullptr);
    _panelsService->closeAll();
    fadeLinesTo(nullptr);
}

void SelectedSatelliteMetaPanel::setSatellite(const model::SatellitePtr& satellite) {
    if (satellite == _currentSatellite) return;
    // Null is remembered too: after A, null, A the second A differs from _currentSatellite and
    // fills the panels again, while A, A fills them once.
    _currentSatellite = satellite;
    if (!satellite) return;
    _smallPanel->setSatellite(satellite);
    _selectedSatelliteIcon->setSatellite(*satellite);
    _bigPanel->setSatellite(satellite);
}

void SelectedSatelliteMetaPanel::show() {
    // The group starts with the small panel, whichever one was in front when it was last hidden.
    _selectedPanel = _smallPanel;
    _smallPanel->setActive(true);
    _smallPanel->open();
    object().setActive(true);
    _animationController->playOpeningAnimation(_smallPanel->animationController());
    fadeLinesTo(_smallPanelLine.get());
    // fadeLinesTo() would let a big panel's line left from last time fade out over 0.3 s; this
    // removes it at once.
    _bigPanelLine->object().setActive(false);
}

void SelectedSatelliteMetaPanel::hide() {
    closeSelectedPanel();
    _selectionService->selectOrbitalPosition(nullptr);
    // The object stays active until the animation ends. If show() comes first, the closing is
    // abandoned and this callback cannot switch the reopened group off.
    _animationController->playClosingAnimation([this] { object().setActive(false); });
    fadeLinesTo(nullptr);
}

void SelectedSatelliteMetaPanel::switchTo(SatelliteSubPanelProxy& panel, CanvasGroup& line) {
    // A panel that is on its way out can still be tapped.
    if (_panelsService->visiblePanel() != PanelId::SATELLITE || _selectedPanel.get() == &panel) return;
    // Must come before _selectedPanel is reassigned, because it closes whatever that handle names.
    closeSelectedPanel();
    panel.setActive(true);
    panel.animationController().createOpeningSequence();
    _selectedPanel = panel;
    fadeLinesTo(&line);
}

void SelectedSatelliteMetaPanel::closeSelectedPanel() const {
    if (!_selectedPanel) return;
    // The handle is captured by value: switchTo() replaces _selectedPanel while this sequence
    // still runs, and the callback has to deactivate the old panel, not the new one.
    _selectedPanel->animationController().createCloseSequence().onComplete(
        [panel = _selectedPanel] { panel->setActive(false); });
}

void SelectedSatelliteMetaPanel::fadeLinesTo(const CanvasGroup* shown) {
    // Without this, an earlier fade still running would pull the same alphas another way.
    _lineFades.kill();
    _lineFades = engine::sequence(*this);
    for (CanvasGroup* line : {&*_smallPanelLine, &*_bigPanelLine}) {
        if (line == shown) {
            line->object().setActive(true);
            // The shown line starts from nothing, while the other fades from whatever alpha it has
            // reached.
            line->setAlpha(0);
        }
        // Both fades are inserted at 0, so they overlap and the exchange takes 0.3 s rather than
        // 0.6 s.
        _lineFades.insert(0, engine::tweenAlpha(*line, line == shown ? 1 : 0, LINE_FADE_SECONDS));
    }
}

}  // namespace kav::ui::screen::satellitePanel
