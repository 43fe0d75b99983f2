/*
 * Fetches the category's entities afresh for each search, erases those that do not mention the
 * text, and moves the rest, possibly none, to the setter.
 */
#include "ui/screen/search/search_category_handler.h"

#include "services/search/default_search.h"

namespace kav::ui::screen::searchPanel {

void SearchableEntityCategoryHandler::searchResults(const std::string& text) {
    std::vector<model::SearchableEntityPtr> entities = _elementsProvider();
    const core::TextFinder wanted(text);
    std::erase_if(entities, [&](const auto& entity) { return !services::search::mentions(*entity, wanted); });
    _resultsSetter(std::move(entities));
}

}  // namespace kav::ui::screen::searchPanel
