/*
 * Connects the phone's site panels to the selection events and passes the selected office or
 * teleport on to their content panels. The injected setup subscribes each panel once, and from
 * then on a selection fills the content whether or not the panel is open. For teleports,
 * setTeleport calls the subclass's fill and then remembers the teleport, which onOpening later
 * needs for its analytics event.
 */
#include "ui/screen/mobile/mobile_site_panels.h"

#include "model/places/teleport.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/screen/sites/office_content_panel.h"
#include "ui/screen/sites/teleport_details_panel.h"
#include "ui/screen/sites/teleport_footprint_panel.h"
#include "ui/screen/sites/teleport_panel.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen::officePanel {

using engine::Handle;
using services::analytics::AnalyticsService;
using services::earthIconManager::EarthIconAttachedPanelsService;

void MobileOfficePanel::describe(tarvo::Description<MobileOfficePanel>& type) {
    // The names stand in the order of setup's parameters.
    type.injectionMethod(&MobileOfficePanel::setup, "attachedPanelsService", "analyticsService");
}

void MobileOfficePanel::setup(EarthIconAttachedPanelsService& attachedPanelsService,
                              std::shared_ptr<AnalyticsService> analyticsService) {
    // A null office is passed on too, unlike a null teleport below, so what then stays on show is
    // up to setOffice.
    attachedPanelsService.selectedOfficeChanged.add(
        this, [this](const model::OfficePtr&, const model::OfficePtr& office) { _contentPanel->setOffice(office); });
    // The content panel gets the service, because this panel logs nothing itself when it opens.
    _contentPanel->setup(std::move(analyticsService));
}

void MobileTeleportPanel::describe(tarvo::Description<MobileTeleportPanel>& type) {
    type.injectionMethod(&MobileTeleportPanel::setup, "attachedPanelsService", "analyticsService");
}

void MobileTeleportPanel::setup(EarthIconAttachedPanelsService& attachedPanelsService,
                                std::shared_ptr<AnalyticsService> analyticsService) {
    // Must be set before the first opening, since onOpening dereferences it without a check.
    _analyticsService = std::move(analyticsService);
    attachedPanelsService.selectedTeleportChanged.add(
        this, [this](const model::TeleportPtr&, const model::TeleportPtr& teleport) { setTeleport(teleport); });
}

void MobileTeleportPanel::setTeleport(model::TeleportPtr teleport) {
    // With null, fill is skipped, so the last teleport's content stays while _teleport becomes
    // null. The fill comes first because the next line moves the pointer away.
    if (teleport) fill(*teleport);
    _teleport = std::move(teleport);
}

void MobileTeleportPanel::onOpening() {
    // The name is itself optional, so an event without one means either that no teleport is
    // selected or that the selected one has no name.
    kav::utils::AnalyticsServiceHelper::logEvent(*_analyticsService, _openingEvent,
                                                 _teleport ? _teleport->name : std::nullopt);
}

MobileTeleportDetailsPanel::MobileTeleportDetailsPanel(Handle<TeleportDetailsPanel> contentPanel)
    : MobileTeleportPanel(PanelId::MOBILE_TELEPORT_DETAILS, TELEPORT_DETAILS_EVENT),
      _contentPanel(std::move(contentPanel)) {}

// Runs only from setTeleport, and so only with a teleport that exists.
void MobileTeleportDetailsPanel::fill(const model::Teleport& teleport) {
    _contentPanel->setTeleport(teleport);
}

MobileTeleportFootprintsPanel::MobileTeleportFootprintsPanel(Handle<TeleportFootprintPanel> contentPanel)
    : MobileTeleportPanel(PanelId::MOBILE_TELEPORT_FOOTPRINTS, TELEPORT_SATELLITES_EVENT),
      _contentPanel(std::move(contentPanel)) {}

// Names the base so that its setup belongs to this type's injection too, then adds the content
// panel, which needs injection of its own.
void MobileTeleportFootprintsPanel::describe(tarvo::Description<MobileTeleportFootprintsPanel>& type) {
    type.base<MobileTeleportPanel>();
    type.autoInject(&MobileTeleportFootprintsPanel::_contentPanel, "_contentPanel");
}

void MobileTeleportFootprintsPanel::fill(const model::Teleport& teleport) {
    _contentPanel->fillFootprintList(teleport);
}

}  // namespace kav::ui::screen::officePanel
