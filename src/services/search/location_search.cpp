/*
 * Builds the results for a geocoded place: the nearest office, then the teleports within reach,
 * then the visible satellites in the wanted band, latest launch first. Which satellites are
 * visible is asked once for a place and remembered with it, so a change of band alone needs no new
 * query. The provider's lists must be loaded before results are built.
 */
#include "services/search/location_search.h"

#include <algorithm>

#include "async/tasks.h"
#include "infrastructure/engine_utils/enumerable_utils.h"
#include "model/places/office.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/geometry/teleport_utils.h"
#include "services/search/band_filter.h"

namespace kav::services::search {

using geocoding::GeoCodingResultPtr;
using halcyra::async::Tasks;
using Murvane::Core::collections::utils::EnumerableUtils;
using namespace model;

LocationSearch::LocationSearch(std::string text, geocoding::GeoCodingResultsPtr geoCodingResults,
                               std::shared_ptr<kavResourceAccessor::KAVResourceAccessor> kavResourceAccessor,
                               core::Handle<SearchElementsProvider> searchElementsProvider)
    : _geoCodingResults(std::move(geoCodingResults)),
      _kavResourceAccessor(std::move(kavResourceAccessor)),
      _searchElementsProvider(std::move(searchElementsProvider)),
      _text(std::move(text)) {}

std::vector<GeoCodingResultPtr> LocationSearch::availableLocations() const {
    return _geoCodingResults->items();
}

SearchResultsTask LocationSearch::getResults(SearchBand band) {
    const std::vector<GeoCodingResultPtr> places = availableLocations();
    // The first place found serves as the default; when there is none, the null location leads to
    // empty results.
    return getResults(places.empty() ? nullptr : places.front(), band);
}

SearchResultsTask LocationSearch::getResults(const GeoCodingResultPtr& location, SearchBand band) {
    // The shared pointer keeps this search alive until the task has run, so the object must be
    // owned by a std::shared_ptr.
    const auto build = [self = shared_from_this(), location, band](const VisibleSatelliteIds& visible) {
        return self->buildResults(location, band, visible);
    };
    // Asking for the same place in C band and then in Ku band reuses the remembered satellites. A
    // null location takes this way too, as it has no coordinate to ask about.
    if (!location || location == _previousLocation)
        return Tasks::create([build, visible = _previousVisibleSatelliteIds] { return build(visible); });
    return Tasks::continueWith(_kavResourceAccessor->getVisibleSatellites(location->coordinate()), build);
}

SearchResultsPtr LocationSearch::buildResults(const GeoCodingResultPtr& location, SearchBand band,
                                              const VisibleSatelliteIds& visible) {
    Entities results;
    if (location) {
        // Stored only once the answer is there, so a failed query leaves the former place together
        // with its own satellites.
        _previousLocation = location;
        _previousVisibleSatelliteIds = visible;
        addNearestOffice(location->coordinate(), results);
        addTeleportsAround(location->coordinate(), results);
        addSatellites(band, visible, results);
    }
    return std::make_shared<SearchResults>(category(), _text, std::move(results), band, location);
}

void LocationSearch::addNearestOffice(Coordinate place, Entities& results) const {
    // The squared distance gives the same nearest office as the distance itself. A null result
    // adds nothing.
    const auto distance = [&](const OfficePtr& office) { return office->coordinate().degreeDistanceSq(place); };
    if (OfficePtr nearest = EnumerableUtils::GetElementMinimizing(_searchElementsProvider->getOffices(), distance))
        results.push_back(std::move(nearest));
}

void LocationSearch::addTeleportsAround(Coordinate place, Entities& results) const {
    const std::vector<TeleportPtr>& teleports = _searchElementsProvider->getTeleports();
    // The reach is worked out anew for each place, and the bound is strict: with a reach of 12.5,
    // a teleport at 12.5 is left out.
    const float reach = utils::TeleportUtils::CalculateReferenceDistance(teleports, place);
    for (const TeleportPtr& teleport : teleports)
        if (teleport->coordinate().degreeDistance(place) < reach) results.push_back(teleport);
}

void LocationSearch::addSatellites(SearchBand band, const VisibleSatelliteIds& visible, Entities& results) {
    // Sorted on first use and then kept, in a copy that leaves the provider's order alone. The
    // stable sort keeps that order among satellites with equal launch dates.
    if (!_satellites) {
        _satellites = _searchElementsProvider->getSatellites();
        std::stable_sort(_satellites->begin(), _satellites->end(),
                         [](const SatellitePtr& a, const SatellitePtr& b) { return a->launch_date > b->launch_date; });
    }
    // The entries of `visible` are compared with the satellite's name. The band is tested first,
    // so an unknown band text can fail the results even for a satellite that is not visible.
    for (const SatellitePtr& satellite : *_satellites)
        if (matchesBand(*satellite, band) &&
            std::find(visible.begin(), visible.end(), satellite->name) != visible.end())
            results.push_back(satellite);
}

}  // namespace kav::services::search
