#include "ui/screen/search/search_category_handler.h"

#include "services/search/default_search.h"

namespace kav::ui::screen::searchPanel {

void SearchableEntityCategoryHandler::searchResults(const std::string& text) {
    std::vector<model::SearchableEntityPtr> entities = _elementsProvider();
    std::erase_if(entities, [&](const auto& entity) { return !services::search::mentions(*entity, text); });
    _resultsSetter(std::move(entities));
}

}  // namespace kav::ui::screen::searchPanel
