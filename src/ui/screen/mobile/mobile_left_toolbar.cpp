/*
 * Turns changes of selection into an open panel, and changes of the open panel into a toolbar that
 * slides in or out. The selection handlers ask the panels service for a panel and then set the
 * title bar; the service's openPanelChanged leads to onOpenPanelChanged, which marks the buttons
 * and calls setVisible. setVisible compares its request with _toolbarVisible and the visible
 * panel, which ends the loop of calls between toolbar and service. setup has to run before any of
 * this, because it stores the services and measures the resting position.
 */
#include "ui/screen/mobile/mobile_left_toolbar.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "ui/screen/mobile/left_panel_title_controller.h"
#include "ui/screen/mobile/left_panels_manager.h"
#include "ui/screen/toolbar/toolbar_controller.h"

namespace kav::ui::screen::mobileLeftPanels {

using namespace engine;
using services::earthIconManager::EarthIconAttachedPanelsService;
using services::panels::PanelsService;
using services::selectionService::SelectedSatellite;
using services::selectionService::SelectionService;

void MobileLeftToolbar::describe(tarvo::Description<MobileLeftToolbar>& type) {
    type.autoInject(&MobileLeftToolbar::_toolbarController, "_toolbarController");
    type.injectionMethod(&MobileLeftToolbar::setup, "selectionService", "panelsService",
                         "earthIconAttachedPanelsService");
}

void MobileLeftToolbar::setup(std::shared_ptr<SelectionService> selectionService,
                              std::shared_ptr<PanelsService> panelsService,
                              std::shared_ptr<EarthIconAttachedPanelsService> attachedPanelsService) {
    _selectionService = std::move(selectionService);
    _panelsService = std::move(panelsService);
    _earthIconAttachedPanelsService = std::move(attachedPanelsService);

    _selectionService->selectedSatelliteChanged.add(this, &MobileLeftToolbar::onSatelliteChanged);
    _panelsService->openPanelChanged.add(this, &MobileLeftToolbar::onOpenPanelChanged);
    // A reset leaves nothing selected for the buttons to show.
    _panelsService->onReset.add(this, &MobileLeftToolbar::hide);
    _earthIconAttachedPanelsService->selectedTeleportChanged.add(this, &MobileLeftToolbar::onTeleportChanged);
    _earthIconAttachedPanelsService->selectedOfficeChanged.add(this, &MobileLeftToolbar::onOfficeChanged);

    setUpScale();
    object().setActive(false);
    _closeButton->clicked.add(this, &MobileLeftToolbar::onCloseClicked);
}

float MobileLeftToolbar::scaledWidth() const {
    return rect().width() * rect().localScale().x;
}

void MobileLeftToolbar::onFirstFrame() {
    startRoutine(setUpScaleOnceLaidOut());
}

Routine MobileLeftToolbar::setUpScaleOnceLaidOut() {
    co_await endOfFrame();
    setUpScale();
}

// Takes effect once, whether setup or the end of the first frame gets here first. The resting
// position is read before moveTo changes it; read afterwards, it would be the outside position and
// the toolbar would stop short of its place.
void MobileLeftToolbar::setUpScale() {
    if (std::exchange(_scaleSetUp, true)) return;
    _toolbarReferencePosX = rect().localPosition().x;
    moveTo(outsideX());
    _closeButtonPanel->setPreferredHeight(_titleController->scaledHeight());
    _titleController->setLeftOffset(_content->width());
    _panelsManager->setup();
}

void MobileLeftToolbar::setVisible(bool visible, PanelId panelId) {
    if (visible == _toolbarVisible) {
        if (panelId == _panelsService->visiblePanel()) return;
        _panelsService->openPanel(panelId);
    }
    // Set before openPanel: if that raises openPanelChanged, the nested call finds the same state
    // and the same panel and returns without a second slide.
    _toolbarVisible = visible;
    slide(visible);
    if (visible)
        _panelsService->openPanel(panelId);
    else
        _panelsManager->hide();
}

// A slide starts from its full distance, even when it interrupts another one. The old tween is
// killed first so that two do not move x at once, and the object stays active until a slide out is
// complete.
void MobileLeftToolbar::slide(bool in) {
    if (in) object().setActive(true);
    moveTo(in ? outsideX() : _toolbarReferencePosX);
    _slide.kill();
    _slide = tweenLocalX(rect(), in ? _toolbarReferencePosX : outsideX(), _transitionDuration);
    if (!in) _slide.onComplete([this] { object().setActive(false); }).ownedBy(*this);
}

// Counted from the resting position, not the current one, so it holds in the middle of a slide:
// resting at 0 with a width of 80, it is -80.
float MobileLeftToolbar::outsideX() const {
    return _toolbarReferencePosX - rect().width();
}

void MobileLeftToolbar::moveTo(float x) const {
    rect().setLocalPosition({x, rect().localPosition().y, rect().localPosition().z});
}

// onOpenPanelChanged returns on NONE before it reaches setVisible, so it does not slide the
// toolbar out when the last panel closes; hide does that here.
void MobileLeftToolbar::onCloseClicked() {
    _panelsService->closeAll();
    _selectionService->selectOrbitalPosition(nullptr);
    _earthIconAttachedPanelsService->deselectAll();
    hide();
}

// The service is asked: an earlier listener may have changed the panel again, and `setVisible` would change it back.
void MobileLeftToolbar::onOpenPanelChanged() {
    const PanelId open = _panelsService->visiblePanel();
    for (const auto& button : _buttons) button->setActive(button->id() == open);
    if (open == PanelId::NONE) return;

    bool anyCompatible = false;
    for (const auto& button : _buttons) {
        const bool compatible = button->isCompatibleWith(open);
        button->object().setActive(compatible);
        anyCompatible |= compatible;
    }
    // With no compatible button, a visible toolbar slides out and leaves the open panel open; a
    // hidden one stays as it is.
    setVisible(anyCompatible, open);
}

bool MobileLeftToolbar::isOneOpen(std::initializer_list<PanelId> panels) const {
    return std::ranges::find(panels, _panelsService->visiblePanel()) != panels.end();
}

void MobileLeftToolbar::onSatelliteChanged(const model::SatellitePtr&, SelectedSatellite& selected) {
    const model::SatellitePtr satellite = selected.satellite();
    if (!satellite) return;

    // A satellite panel that is already open stays, so choosing another satellite keeps the user's
    // tab.
    if (!isOneOpen({PanelId::SATELLITE, PanelId::MOBILE_SATELLITE_FOOTPRINTS, PanelId::MOBILE_SATELLITE_FOOTPRINTS_2D,
                    PanelId::MOBILE_SATELLITE_DETAILS}))
        _panelsService->openPanel(PanelId::MOBILE_SATELLITE_FOOTPRINTS);
    _titleController->setTitle(satellite->title.value_or(""));
    _titleController->setIconSatellite();
}

void MobileLeftToolbar::onTeleportChanged(const model::TeleportPtr&, const model::TeleportPtr& teleport) {
    const bool isShown =
        isOneOpen({PanelId::TELEPORT, PanelId::MOBILE_TELEPORT_FOOTPRINTS, PanelId::MOBILE_TELEPORT_DETAILS});
    if (!teleport) {
        // Only a teleport panel is closed, since by now the visible one may belong to a satellite
        // or an office.
        if (isShown) _panelsService->closePanel(_panelsService->visiblePanel());
        return;
    }
    if (!isShown) _panelsService->openPanel(PanelId::MOBILE_TELEPORT_FOOTPRINTS);
    _titleController->setTitle(teleport->name.value_or(""));
    _titleController->setIconTeleport();
}

void MobileLeftToolbar::onOfficeChanged(const model::OfficePtr&, const model::OfficePtr& office) {
    if (!office) return _panelsService->closePanel(PanelId::OFFICE);

    _panelsService->openPanel(PanelId::OFFICE);
    _titleController->setTitle(office->title.value_or(""));
    _titleController->setIconOffice();
}

}  // namespace kav::ui::screen::mobileLeftPanels
