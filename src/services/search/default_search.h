#pragma once

#include <functional>

#include "core/text_finder.h"
#include "services/search/search_service.h"

namespace kav::services::search {

/// Gives the entities of one category that match a band.
using SearchableEntityTypeProvider = std::function<std::vector<model::SearchableEntityPtr>(SearchBand)>;

/// Whether one of the entity's searchable texts holds the text wanted, whatever their case and accents.
bool mentions(const model::SearchableEntity& entity, const core::TextFinder& wanted);

/// A search for a text among the entities of one category, done anew for every request.
class DefaultSearch final : public Search {
public:
    DefaultSearch(SearchCategory category, std::string text, bool allowBand,
                  SearchableEntityTypeProvider searchCategoryHandler);

    SearchCategory category() const override { return _category; }
    const std::string& text() const override { return _text; }
    bool allowBand() const override { return _allowBand; }
    std::vector<geocoding::GeoCodingResultPtr> availableLocations() const override { return {}; }

    SearchResultsTask getResults() override { return getResults(nullptr, SearchBand::ALL); }
    SearchResultsTask getResults(const geocoding::GeoCodingResultPtr& location, SearchBand band) override;

private:
    SearchResultsPtr find(SearchBand band) const;

    SearchableEntityTypeProvider _searchCategoryHandler;
    SearchCategory _category;
    std::string _text;
    bool _allowBand;
};

}  // namespace kav::services::search
