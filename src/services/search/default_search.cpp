/*
 * Runs a text search within one category: the handler supplies the entities for a band, and those
 * whose searchable texts lack the wanted text are dropped.
 */
#include "services/search/default_search.h"

#include <algorithm>

#include "async/tasks.h"
#include "model/satellites/searchable_entity.h"

namespace kav::services::search {

bool mentions(const model::SearchableEntity& entity, const core::TextFinder& wanted) {
    const std::vector<model::OptionalText> texts = entity.searchableTexts();
    // A text that is absent is skipped before it is read, so an entity with no text set never
    // matches.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const model::OptionalText& text) { return text && wanted.isIn(*text); });
}

DefaultSearch::DefaultSearch(SearchCategory category, std::string text, bool allowBand,
                             SearchableEntityTypeProvider searchCategoryHandler)
    : _searchCategoryHandler(std::move(searchCategoryHandler)),
      _category(category),
      _text(std::move(text)),
      _allowBand(allowBand) {}

SearchResultsTask DefaultSearch::getResults(const geocoding::GeoCodingResultPtr&, SearchBand band) {
    // The search is copied into the task, which can therefore outlive this object.
    return halcyra::async::Tasks::create([search = *this, band] { return search.find(band); });
}

SearchResultsPtr DefaultSearch::find(SearchBand band) const {
    // The handler is asked at each run, so the lists behind it may be filled after the search was
    // created.
    std::vector<model::SearchableEntityPtr> entities = _searchCategoryHandler(band);
    const core::TextFinder wanted(_text);
    std::erase_if(entities, [&](const auto& entity) { return !mentions(*entity, wanted); });
    return std::make_shared<SearchResults>(_category, _text, std::move(entities), band, nullptr);
}

}  // namespace kav::services::search
