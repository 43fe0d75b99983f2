#pragma once

// Not used by the application; kept for a search that lists one category of entities.

#include <functional>
#include <vector>

#include "model/fwd.h"

namespace kav::ui::screen::searchPanel {

class SearchCategoryHandler {
public:
    virtual ~SearchCategoryHandler() = default;

    /// Whatever the case and accents of `text`.
    virtual void searchResults(const std::string& text) = 0;
    virtual void cancel() = 0;
};

using SearchCategoryElementsProvider = std::function<std::vector<model::SearchableEntityPtr>()>;

/// Hands on, at once and in order, the entities of one category that have the text in one of theirs.
class SearchableEntityCategoryHandler final : public SearchCategoryHandler {
public:
    using ResultsSetter = std::function<void(std::vector<model::SearchableEntityPtr>)>;

    SearchableEntityCategoryHandler(SearchCategoryElementsProvider elementsProvider, ResultsSetter resultsSetter)
        : _elementsProvider(std::move(elementsProvider)), _resultsSetter(std::move(resultsSetter)) {}

    void searchResults(const std::string& text) override;
    void cancel() override {}

private:
    SearchCategoryElementsProvider _elementsProvider;
    ResultsSetter _resultsSetter;
};

}  // namespace kav::ui::screen::searchPanel
