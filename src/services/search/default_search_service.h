#pragma once

#include <map>

#include "infrastructure/container/description.h"
#include "services/content/kav_data_repository.h"
#include "services/content/kav_resource_accessor.h"
#include "services/search/default_search.h"

namespace kav::services::search {

/// Keeps its own sorted lists of the fleet, each loaded by the first search that needs it.
class DefaultSearchService final : public SearchService, public SearchElementsProvider, public core::Tracked {
public:
    /// Takes its geocoder from among the components of the scene; without one, every search for a place fails.
    DefaultSearchService(std::shared_ptr<model::KAVDataRepository> kavDataRepository,
                         std::shared_ptr<kavResourceAccessor::KAVResourceAccessor> kavResourceAccessor);
    static void describe(tarvo::Description<DefaultSearchService>& type);

    TaskPtr<SearchPtr> searchCategory(SearchCategory category, const std::string& text) override;
    SearchCategory lastSearchCategory() const override { return _lastSearchCategory; }

    /// In the natural order of their titles.
    const std::vector<model::SatellitePtr>& getSatellites() const override { return _satellites; }
    /// By title.
    const std::vector<model::OfficePtr>& getOffices() const override { return _offices; }
    /// By name.
    const std::vector<model::TeleportPtr>& getTeleports() const override { return _teleports; }

private:
    void addCategoryHandlers();
    std::vector<TaskPtr<>> loadsFor(SearchCategory category);
    TaskPtr<> loadSatellitesAndTeleports();
    TaskPtr<> loadOffices();
    void storeSatellites(const model::Satellites& satellites);
    TaskPtr<SearchPtr> createSearch(SearchCategory category, const std::string& text) const;
    TaskPtr<SearchPtr> createLocationSeach(const std::string& text);

    std::shared_ptr<model::KAVDataRepository> _kavDataRepository;
    std::shared_ptr<geocoding::GeoCodingService> _geoCodingService;
    std::shared_ptr<kavResourceAccessor::KAVResourceAccessor> _kavResourceAccessor;
    std::vector<model::SatellitePtr> _satellites;
    std::vector<model::FootprintInfoPtr> _footprints;
    std::vector<model::OfficePtr> _offices;
    std::vector<model::TeleportPtr> _teleports;
    SearchCategory _lastSearchCategory = SearchCategory::SATELLITE;
    std::map<SearchCategory, SearchableEntityTypeProvider> _searchCategoryHandlers;
};

}  // namespace kav::services::search
