/*
 * Builds the search result list and fills its rows. groupedRows turns the entities into list
 * elements, with headers in between, and a row template then shows one element at a time, keeping
 * it for the clicks that follow. A click is first logged through ResultAnalytics and then passed
 * to the selection, marker or icon panel service. Rows are reused, so what show connects,
 * onReleased has to disconnect.
 */
#include "ui/screen/search/result_rows.h"

#include "services/analytics/analytics_service_helper.h"
#include "services/markers/static_markers_service.h"
#include "services/search/search_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/toggles/checkbox.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen::searchPanel {

using namespace model;
using namespace ui::utils::components;
using kav::utils::AnalyticsServiceHelper;

namespace {

// The place search puts its tab before the kind, the others use the kind as the tab. For
// "satellite" this gives "main_screen_search_location_tab_satellite_result" after a place search
// and "main_screen_search_satellite_tab_result" after another one; logClick then appends
// "_clicked".
std::string resultEvent(const SearchService& searchService, const std::string& kind) {
    const bool forPlace = searchService.lastSearchCategory() == services::search::SearchCategory::LOCATION;
    return "main_screen_search_" + (forPlace ? "location_tab_" + kind : kind + "_tab") + "_result";
}

// These overloads let one show serve both kinds of site: an office is listed under its title, a
// teleport under its name. The analytics use the name for both.
const OptionalText& titleOf(const Office& office) {
    return office.title;
}

const OptionalText& titleOf(const Teleport& teleport) {
    return teleport.name;
}

}  // namespace

// Compares each entity only with the one before it, so the entities must come sorted by group; a
// group that returns later gets a second header. Groups A, A, B give header A, two rows, header B,
// one row, and only header A is marked as first. Leading entities without a group get no header,
// since previousGroup starts empty too, while a change from a group to none adds a header with an
// empty name.
ListElements groupedRows(const std::vector<SearchableEntityPtr>& entities) {
    ListElements rows;
    OptionalText previousGroup;
    bool isFirstGroup = true;
    for (const SearchableEntityPtr& entity : entities) {
        const OptionalText group = entity->group();
        if (group != previousGroup)
            rows.push_back(ListElement::of(GroupElement{group.value_or(""), std::exchange(isFirstGroup, false)}));
        previousGroup = group;
        rows.emplace_back(entity);
    }
    return rows;
}

void ResultAnalytics::logClick(const std::string& kind, const OptionalText& name) const {
    AnalyticsServiceHelper::logEvent(*_analyticsService, resultEvent(*_searchService, kind) + "_clicked", name);
}

void ResultAnalytics::logCheck(const std::string& kind, bool checked, const OptionalText& name) const {
    AnalyticsServiceHelper::logCheckedEvent(*_analyticsService, resultEvent(*_searchService, kind), checked, name);
}

void SatelliteListElementTemplate::describe(tarvo::Description<SatelliteListElementTemplate>& type) {
    type.injectionMethod(&SatelliteListElementTemplate::setup, "selectionService", "analyticsService", "searchService");
}

void SatelliteListElementTemplate::setup(std::shared_ptr<SelectionService> selectionService,
                                         std::shared_ptr<AnalyticsService> analyticsService,
                                         std::shared_ptr<SearchService> searchService) {
    _selectionService = std::move(selectionService);
    _analytics = {std::move(analyticsService), std::move(searchService)};
}

void SatelliteListElementTemplate::show(int, const SatellitePtr& satellite) {
    _satellite = satellite;
    _text->setText(satellite->title.value_or(""));
}

void SatelliteListElementTemplate::onPointerClick(const engine::PointerEvent&) {
    _analytics.logClick("satellite", _satellite->name);
    _selectionService->selectSatellite(_satellite);
}

template <class Site>
void SiteListElementTemplate<Site>::describe(tarvo::Description<SiteListElementTemplate>& type) {
    type.injectionMethod(&SiteListElementTemplate::setup, "staticMarkersService", "earthIconAttachedPanelsService",
                         "analyticsService", "searchService");
}

template <class Site>
void SiteListElementTemplate<Site>::setup(
    std::shared_ptr<StaticMarkersService> staticMarkersService,
    std::shared_ptr<EarthIconAttachedPanelsService> earthIconAttachedPanelsService,
    std::shared_ptr<AnalyticsService> analyticsService, std::shared_ptr<SearchService> searchService) {
    _staticMarkersService = std::move(staticMarkersService);
    _earthIconAttachedPanelsService = std::move(earthIconAttachedPanelsService);
    _analytics = {std::move(analyticsService), std::move(searchService)};
}

template <class Site>
void SiteListElementTemplate<Site>::show(int, const std::shared_ptr<Site>& site) {
    _site = site;
    _text->setText(titleOf(*site).value_or(""));
}

template <>
void OfficeListElementTemplate::onPointerClick(const engine::PointerEvent&) {
    _analytics.logClick("office", _site->name);
    // Switched on first, whatever its earlier state, so that the selected office is among those on
    // the globe.
    _staticMarkersService->setOfficesVisibility(true);
    _earthIconAttachedPanelsService->selectOffice(_site);
}

template <>
void TeleportListElementTemplate::onPointerClick(const engine::PointerEvent&) {
    _analytics.logClick("teleport", _site->name);
    _staticMarkersService->setTeleportsVisibility(true);
    _earthIconAttachedPanelsService->selectTeleport(_site);
}

// The member templates are defined in this file, so both kinds are instantiated here for the code
// that uses them. The two onPointerClick specialisations stand before this point and are used as
// they are.
template class SiteListElementTemplate<Office>;
template class SiteListElementTemplate<Teleport>;

void FootprintListElementTemplate::describe(tarvo::Description<FootprintListElementTemplate>& type) {
    using Injection = void (FootprintListElementTemplate::*)(
        std::shared_ptr<SelectionService>, std::shared_ptr<AnalyticsService>, std::shared_ptr<SearchService>);
    // The cast picks the overload that takes the services; the name alone would also fit the one
    // that fills the row.
    type.injectionMethod(static_cast<Injection>(&FootprintListElementTemplate::setup), "selectionService",
                         "analyticsService", "searchService");
}

void FootprintListElementTemplate::setup(std::shared_ptr<SelectionService> selectionService,
                                         std::shared_ptr<AnalyticsService> analyticsService,
                                         std::shared_ptr<SearchService> searchService) {
    _selectionService = std::move(selectionService);
    _analytics = {std::move(analyticsService), std::move(searchService)};
    // Connected once, when the services arrive, and not at each filling, because the row object
    // outlives the footprint it shows.
    satellitePanel::smallPanel::followLoadFailures(*this, _selectionService->selectedFootprints(), _footprintInfo,
                                                   *_checkbox, _title);
}

void FootprintListElementTemplate::show(int, const FootprintInfoPtr& footprintInfo) {
    setup(footprintInfo, _selectionService->selectedFootprints().isSelected(footprintInfo));
}

// Needs the services from the other setup, as the title reads the selection.
void FootprintListElementTemplate::setup(FootprintInfoPtr footprintInfo, bool isDisplayed) {
    _footprintInfo = std::move(footprintInfo);
    object().setName(_footprintInfo->name.value_or(""));
    _title.show(_footprintInfo, _selectionService->selectedFootprints());
    _checkbox->Set(isDisplayed, true);
    // Added only after the box has its state, so that filling the row does not run the handler,
    // which would log a check and change the selection.
    _checkbox->onValueChanged.add(this, &FootprintListElementTemplate::checkbox_onValueChanged);
}

void FootprintListElementTemplate::onReleased() {
    // Without this, a reused row would have the handler twice and log each tick twice.
    _checkbox->onValueChanged.removeAll(this);
}

void FootprintListElementTemplate::checkbox_onValueChanged(bool checked) {
    _analytics.logCheck("footprint", checked, _footprintInfo->name);
    auto& footprints = _selectionService->selectedFootprints();
    if (checked)
        footprints.addSelectedFootprint(_footprintInfo);
    else
        footprints.removeSelectedFootprint(_footprintInfo);
    // Shown again after the selection has changed, so that the title is drawn from the new state.
    _title.show(_footprintInfo, footprints);
}

void GroupTitleTemplate::show(int, const std::shared_ptr<GroupElement>& group) {
    // The separator divides a group from the one above, which the first group lacks.
    _separator->setActive(!group->isFirstGroup);
    _text->setText(group->name);
}

}  // namespace kav::ui::screen::searchPanel
