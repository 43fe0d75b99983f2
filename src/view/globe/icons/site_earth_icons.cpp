/*
 * Turns a tap on an office or a teleport into a logged event and a selection. The shared base
 * subscribes to its selection controller's click and forwards it to the virtual onClicked, which
 * each kind of site answers with its own event and its own call on the attached panels service.
 * Both services must be injected before a tap, and setup must have stored the site. Alpha,
 * selection and line anchors also go through that controller.
 */
#include "view/globe/icons/site_earth_icons.h"

#include <algorithm>

#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/settings/deployment.h"
#include "services/analytics/analytics_service_helper.h"

namespace kav::ui::orbitalPage::icons {

using kav::utils::AnalyticsServiceHelper;
using services::analytics::AnalyticsService;
using services::earthIconManager::EarthIconAttachedPanelsService;
using services::earthIconManager::LineAnchorProvider;

namespace {

// Added to the latitude, so an office at 50 is placed at 49.75, and still at 49.75 when it is set
// up again.
constexpr float SHIFTED_OFFICE_LATITUDE_OFFSET = -0.25f;

}  // namespace

SiteEarthIcon::SiteEarthIcon(Values values)
    : EarthIconView(std::move(values.view)),
      _earthIconSelectionController(std::move(values._earthIconSelectionController)) {}

void SiteEarthIcon::describe(tarvo::Description<SiteEarthIcon>& type) {
    using Injection =
        void (SiteEarthIcon::*)(std::shared_ptr<EarthIconAttachedPanelsService>, std::shared_ptr<AnalyticsService>);
    // Names the two-service overload explicitly, since setup is overloaded.
    type.injectionMethod(static_cast<Injection>(&SiteEarthIcon::setup), "selectionService", "analyticsService");
}

void SiteEarthIcon::onCreated() {
    EarthIconView::onCreated();
    // The pointer is to a virtual method, so a click reaches the override in the concrete icon.
    _earthIconSelectionController->clicked.add(this, &SiteEarthIcon::onClicked);
}

void SiteEarthIcon::setup(std::shared_ptr<EarthIconAttachedPanelsService> selectionService,
                          std::shared_ptr<AnalyticsService> analyticsService) {
    _attachedPanelsService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);
}

void SiteEarthIcon::setup(const IconDescriptionPtr& iconDescription) {
    EarthIconView::setup(iconDescription);
    // Clears what the controller kept from an earlier use before its layout is invalidated for the
    // new content.
    _earthIconSelectionController->reset();
    _earthIconSelectionController->invalidateLayout();
}

void SiteEarthIcon::changeElementsAlpha(float alpha) {
    EarthIconView::changeElementsAlpha(alpha);
    // The controller's elements are faded separately, with the same alpha, to stay in step with
    // the rest of the icon.
    _earthIconSelectionController->changeElementsAlpha(alpha);
}

LineAnchorProvider& SiteEarthIcon::getLineAnchorProvider() const {
    // The controller is itself the provider, so the reference is valid only as long as the
    // controller exists.
    return *_earthIconSelectionController;
}

void SiteEarthIcon::setSelected(bool selected) const {
    _earthIconSelectionController->setSelected(selected);
}

const model::SearchableEntity* OfficeEarthIcon::site() const {
    return _office.get();
}

void OfficeEarthIcon::setup(const IconDescriptionPtr& iconDescription) {
    _office = userDataOf<model::OfficePtr>(*iconDescription);
    // From the office's own coordinate, because a record that is shown again has been shifted already.
    if (_office->name && _office->name == Deployment::current().shiftedOfficeName)
        iconDescription->position = _office->coordinate().withOffset(0, SHIFTED_OFFICE_LATITUDE_OFFSET);
    // Must follow the shift above: the base setup receives the same description and would
    // otherwise see the unshifted position.
    SiteEarthIcon::setup(iconDescription);
}

void OfficeEarthIcon::onClicked() {
    // A tap on the office already selected neither logs an event nor selects it again.
    if (_attachedPanelsService->selectedOffice() == _office) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_click_office", _office->name);
    _attachedPanelsService->selectOffice(_office);
}

const model::SearchableEntity* TeleportEarthIcon::site() const {
    return _teleport.get();
}

void TeleportEarthIcon::setup(const IconDescriptionPtr& iconDescription) {
    _teleport = userDataOf<model::TeleportPtr>(*iconDescription);
    SiteEarthIcon::setup(iconDescription);
    const auto& leftLabelled = Deployment::current().leftLabelledTeleportNames;
    // Only an exact match with a listed name passes true; the list is searched anew on each setup.
    placeText(std::find(leftLabelled.begin(), leftLabelled.end(), _teleport->name) != leftLabelled.end());
}

void TeleportEarthIcon::onClicked() {
    if (_attachedPanelsService->selectedTeleport() == _teleport) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_click_teleport", _teleport->name);
    _attachedPanelsService->selectTeleport(_teleport);
}

}  // namespace kav::ui::orbitalPage::icons
