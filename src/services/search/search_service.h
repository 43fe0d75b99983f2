#pragma once

#include <vector>

#include "async/task.h"
#include "services/geocoding/geo_coding_service.h"
#include "services/search/search_enumerations.h"

namespace kav::services::search {

/// The answer of one search.
class SearchResults {
public:
    SearchResults(SearchCategory category, std::string text, std::vector<model::SearchableEntityPtr> results,
                  SearchBand band, geocoding::GeoCodingResultPtr location)
        : _results(std::move(results)),
          _category(category),
          _text(std::move(text)),
          _band(band),
          _location(std::move(location)) {}

    const std::vector<model::SearchableEntityPtr>& results() const { return _results; }
    int count() const { return static_cast<int>(_results.size()); }
    SearchCategory category() const { return _category; }
    const std::string& text() const { return _text; }
    SearchBand band() const { return _band; }
    /// Null unless a place was searched.
    const geocoding::GeoCodingResultPtr& location() const { return _location; }

private:
    std::vector<model::SearchableEntityPtr> _results;
    SearchCategory _category;
    std::string _text;
    SearchBand _band;
    geocoding::GeoCodingResultPtr _location;
};

using SearchResultsPtr = std::shared_ptr<SearchResults>;
using SearchResultsTask = halcyra::async::TaskPtr<SearchResultsPtr>;

/// A category and a text, whose results can be had for one band after another.
class Search {
public:
    virtual ~Search() = default;

    virtual SearchCategory category() const = 0;
    virtual const std::string& text() const = 0;
    /// Whether the band makes a difference to the results.
    virtual bool allowBand() const = 0;
    /// The places that the text names; none unless the category is LOCATION.
    virtual std::vector<geocoding::GeoCodingResultPtr> availableLocations() const = 0;

    /// For all bands, and the first place.
    virtual SearchResultsTask getResults() = 0;
    /// `location` counts only in a search for a place, which finds nothing without one.
    virtual SearchResultsTask getResults(const geocoding::GeoCodingResultPtr& location, SearchBand band) = 0;
};

using SearchPtr = std::shared_ptr<Search>;

/// Answers the search panel and the link assistant. Main thread only.
class SearchService {
public:
    virtual ~SearchService() = default;

    /// `text` is looked for whatever the case and accents, of its letters and of those it is looked for in.
    virtual halcyra::async::TaskPtr<SearchPtr> searchCategory(SearchCategory category, const std::string& text) = 0;
    /// That of the latest call, whether or not its task was started.
    virtual SearchCategory lastSearchCategory() const = 0;
};

/// The sorted lists that searches draw on, as they are now.
class SearchElementsProvider {
public:
    virtual ~SearchElementsProvider() = default;

    virtual const std::vector<model::SatellitePtr>& getSatellites() const = 0;
    virtual const std::vector<model::OfficePtr>& getOffices() const = 0;
    virtual const std::vector<model::TeleportPtr>& getTeleports() const = 0;
};

}  // namespace kav::services::search
