/*
 * Creates the search for a category and a text, and has its result wait for the lists that are
 * still to be loaded. A location goes through the geocoder and becomes a LocationSearch, which
 * reads the lists back through this service; the other categories get a DefaultSearch whose
 * handler reads them when it runs. The lists are sorted as they arrive and shared by later
 * searches.
 */
#include "services/search/default_search_service.h"

#include <algorithm>

#include "async/tasks.h"
#include "engine/engine.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/search/band_filter.h"
#include "services/search/location_search.h"
#include "services/search/natural_order.h"

namespace kav::services::search {

using halcyra::async::Tasks;
using kavResourceAccessor::KAVResourceAccessor;
using namespace model;

namespace {

using Entities = std::vector<SearchableEntityPtr>;
using Self = core::Handle<DefaultSearchService>;

std::shared_ptr<geocoding::GeoCodingService> findGeocoder() {
    // This lookup is done once, from the constructor, so a geocoder that joins the scene later is
    // not found.
    auto* geocoder = engine::Engine::current().root().findInChildren<geocoding::GeoCodingService>();
    return geocoder ? engine::lend(*geocoder) : nullptr;
}

template <class T>
Entities all(const std::vector<std::shared_ptr<T>>& entities) {
    return {entities.begin(), entities.end()};
}

template <class T>
Entities inBand(const std::vector<std::shared_ptr<T>>& entities, SearchBand band) {
    Entities matching;
    // matchesBand throws on an unknown band text, so one such footprint can fail the whole query
    // instead of being skipped.
    for (const auto& entity : entities)
        if (matchesBand(*entity, band)) matching.push_back(entity);
    return matching;
}

template <class T, class Key>
std::vector<std::shared_ptr<T>> sortedBy(const EntityList<T>& entities, Key key) {
    // The copy leaves the order of the repository's list alone. `key` is a pointer to a member,
    // such as `&Teleport::name`; entities with equal keys may come out in any order.
    std::vector<std::shared_ptr<T>> sorted = entities.items();
    std::sort(sorted.begin(), sorted.end(), [key](const auto& a, const auto& b) { return (*a).*key < (*b).*key; });
    return sorted;
}

}  // namespace

DefaultSearchService::DefaultSearchService(std::shared_ptr<KAVDataRepository> kavDataRepository,
                                           std::shared_ptr<KAVResourceAccessor> kavResourceAccessor)
    : _kavDataRepository(std::move(kavDataRepository)),
      _geoCodingService(findGeocoder()),
      _kavResourceAccessor(std::move(kavResourceAccessor)) {
    addCategoryHandlers();
}

void DefaultSearchService::describe(tarvo::Description<DefaultSearchService>& type) {
    type.constructor<KAVDataRepository, KAVResourceAccessor>("kavDataRepository", "kavResourceAccessor");
}

void DefaultSearchService::addCategoryHandlers() {
    // The handlers hold a handle to the service, not copies of its lists, and so see what is
    // loaded later. LOCATION has no entry here, which is why searchCategory must send it
    // elsewhere.
    const Self self = this;
    _searchCategoryHandlers = {
        {SearchCategory::SATELLITE,
         [self](SearchBand band) {
             // ALL skips the band test, so a satellite without footprints to draw is still listed
             // here, though it would match no single band.
             return band == SearchBand::ALL ? all(self->_satellites) : inBand(self->_satellites, band);
         }},
        {SearchCategory::FOOTPRINT, [self](SearchBand band) { return inBand(self->_footprints, band); }},
        {SearchCategory::OFFICE, [self](SearchBand) { return all(self->_offices); }},
        {SearchCategory::TELEPORT, [self](SearchBand) { return all(self->_teleports); }},
    };
}

TaskPtr<SearchPtr> DefaultSearchService::searchCategory(SearchCategory category, const std::string& text) {
    // Set before anything is loaded, so it names the latest category asked for even when that
    // search fails.
    _lastSearchCategory = category;
    TaskPtr<SearchPtr> task =
        category == SearchCategory::LOCATION ? createLocationSeach(text) : createSearch(category, text);
    // Each pass wraps the task so far in one more wait. For a first location search the loads are
    // offices, then satellites with teleports, and the result waits for the second, then the
    // first, then the search itself.
    for (const TaskPtr<>& load : loadsFor(category)) task = Tasks::continueWithTask(load, [task] { return task; });
    return task;
}

std::vector<TaskPtr<>> DefaultSearchService::loadsFor(SearchCategory category) {
    if (_offices.empty() && category == SearchCategory::OFFICE) return {loadOffices()};

    std::vector<TaskPtr<>> loads;
    if (_offices.empty() && category == SearchCategory::LOCATION) loads.push_back(loadOffices());
    // Empty counts as not loaded, so a list that arrived empty is asked for again by the next
    // search that gets here.
    if (_satellites.empty() || _teleports.empty()) loads.push_back(loadSatellitesAndTeleports());
    return loads;
}

TaskPtr<> DefaultSearchService::loadSatellitesAndTeleports() {
    const Self self = this;
    // The satellites are stored before the teleports are requested. Should the teleports fail,
    // their list stays empty, and that makes a later search load both again.
    const auto teleports =
        Tasks::continueWithTask(_kavDataRepository->getSatellites(), [self](const SatellitesPtr& loaded) {
            self->storeSatellites(core::required(loaded, "The list of satellites"));
            return self->_kavDataRepository->getTeleports();
        });
    return Tasks::continueWith(teleports, [self](const TeleportsPtr& loaded) {
        self->_teleports = sortedBy(core::required(loaded, "The list of teleports"), &Teleport::name);
    });
}

TaskPtr<> DefaultSearchService::loadOffices() {
    return Tasks::continueWith(_kavDataRepository->getOffices(), [self = Self(this)](const OfficesPtr& loaded) {
        self->_offices = sortedBy(core::required(loaded, "The list of offices"), &Office::title);
    });
}

void DefaultSearchService::storeSatellites(const Satellites& satellites) {
    _satellites = orderByAlphaNumeric(satellites.items(),
                                      [](const SatellitePtr& satellite) { return satellite->title.value_or(""); });
    // A reload comes through here too, and without the clearing it would add the same footprints a
    // second time. They follow the order of their satellites.
    _footprints.clear();
    for (const SatellitePtr& satellite : _satellites)
        for (FootprintInfoPtr& footprint : satellite->footprintsWithGeoJson())
            _footprints.push_back(std::move(footprint));
}

TaskPtr<SearchPtr> DefaultSearchService::createSearch(SearchCategory category, const std::string& text) const {
    // The teleport and office handlers ignore the band, so no choice of band is offered for them.
    const bool allowBand = category != SearchCategory::TELEPORT && category != SearchCategory::OFFICE;
    // The handler is looked up while the lambda is made, not in the task, so a category without
    // one throws straight to the caller.
    return Tasks::create([category, text, allowBand, handler = _searchCategoryHandlers.at(category)]() -> SearchPtr {
        return std::make_shared<DefaultSearch>(category, text, allowBand, handler);
    });
}

TaskPtr<SearchPtr> DefaultSearchService::createLocationSeach(const std::string& text) {
    const Self self = this;
    // The geocoder is checked inside the task, so a missing one fails the task and does not throw
    // out of searchCategory.
    const auto places =
        Tasks::create([self, text] { return core::required(self->_geoCodingService, "The geocoder").search(text); });
    return Tasks::continueWith(places, [self, text](const geocoding::GeoCodingResultsPtr& found) -> SearchPtr {
        return std::make_shared<LocationSearch>(text, found, self->_kavResourceAccessor, self);
    });
}

}  // namespace kav::services::search
