#pragma once

#include <optional>

#include "core/handle.h"
#include "services/content/kav_resource_accessor.h"
#include "services/search/search_service.h"

namespace kav::services::search {

/// The places found for an address, and for each of them what serves it: the nearest office, the teleports around it,
/// and the satellites that reach it, newest first. It must be owned by a shared_ptr.
class LocationSearch final : public Search, public std::enable_shared_from_this<LocationSearch> {
public:
    LocationSearch(std::string text, geocoding::GeoCodingResultsPtr geoCodingResults,
                   std::shared_ptr<kavResourceAccessor::KAVResourceAccessor> kavResourceAccessor,
                   core::Handle<SearchElementsProvider> searchElementsProvider);

    SearchCategory category() const override { return SearchCategory::LOCATION; }
    const std::string& text() const override { return _text; }
    bool allowBand() const override { return true; }
    std::vector<geocoding::GeoCodingResultPtr> availableLocations() const override;

    SearchResultsTask getResults() override { return getResults(SearchBand::ALL); }
    /// For the first place.
    SearchResultsTask getResults(SearchBand band);
    /// Asks the content server for the visible satellites, unless the latest results were for this very place.
    SearchResultsTask getResults(const geocoding::GeoCodingResultPtr& location, SearchBand band) override;

private:
    using VisibleSatelliteIds = kavResourceAccessor::VisibleSatelliteIds;
    using Entities = std::vector<model::SearchableEntityPtr>;

    SearchResultsPtr buildResults(const geocoding::GeoCodingResultPtr& location, SearchBand band,
                                  const VisibleSatelliteIds& visible);
    void addNearestOffice(model::Coordinate place, Entities& results) const;
    void addTeleportsAround(model::Coordinate place, Entities& results) const;
    void addSatellites(SearchBand band, const VisibleSatelliteIds& visible, Entities& results);

    geocoding::GeoCodingResultsPtr _geoCodingResults;
    std::shared_ptr<kavResourceAccessor::KAVResourceAccessor> _kavResourceAccessor;
    core::Handle<SearchElementsProvider> _searchElementsProvider;
    std::optional<std::vector<model::SatellitePtr>> _satellites;  ///< Newest first.
    geocoding::GeoCodingResultPtr _previousLocation;
    VisibleSatelliteIds _previousVisibleSatelliteIds;
    std::string _text;
};

}  // namespace kav::services::search
