#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "services/search/search_service.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace engine {
class Button;
}
namespace kav::ui::utils::components {
class ButtonGroup;
class ComboBox;
class HeterogeneousListController;
class ListElement;
namespace textField {
class TextField;
}
}  // namespace kav::ui::utils::components

namespace kav::ui::screen::searchPanel {

class InputFieldFocusGiver;
class LocationFocuser;

/// Why nothing is listed. The panel shows one of these in the place of its results.
struct SearchNotices {
    engine::Handle<engine::SceneObject> prompt;
    engine::Handle<engine::SceneObject> searching;
    engine::Handle<engine::SceneObject> nothingFound;
    engine::Handle<engine::SceneObject> failed;
};

struct SearchPanelValues {
    engine::Handle<ui::utils::components::textField::TextField> _inputField;
    engine::Handle<InputFieldFocusGiver> _inputFieldFocusGiver;
    engine::Handle<ui::utils::components::ButtonGroup> _filterButtonGroup;
    engine::Handle<ui::utils::components::ButtonGroup> _bandFilterButtonGroup;
    engine::Handle<engine::SceneObject> _bandFilterContainer;
    engine::Handle<engine::SceneObject> _bandFilterSeparator;
    engine::Handle<ui::utils::components::HeterogeneousListController> _list;
    engine::Handle<engine::SceneObject> _noResultsPanel;
    SearchNotices _notices;                                     ///< Inside `_noResultsPanel`.
    engine::Handle<engine::SceneObject> _locationResultsPanel;  ///< Shown while there are places to choose from.
    engine::Handle<ui::utils::components::ComboBox> _locationResultsComboBox;
    engine::Handle<LocationFocuser> _locationFocuser;
    engine::Handle<engine::Button> _closeButton;  ///< Optional.
};

/// Finds satellites, footprints, teleports and offices by name, or lists those that serve a place.
/// Every request takes a new number, and an answer whose number is no longer the latest is dropped.
class SearchPanel final : public AnimatedToolPanel, private SearchPanelValues {
public:
    static constexpr float LOCATION_SEARCH_DELAY = 1;  ///< Seconds after the last change of a typed place.

    // The values of the tabs.
    static constexpr const char* FILTER_SATELLITE = "satellite";
    static constexpr const char* FILTER_FOOTPRINT = "footprint";
    static constexpr const char* FILTER_TELEPORT = "teleport";
    static constexpr const char* FILTER_OFFICE = "office";
    static constexpr const char* FILTER_LOCATION = "location";
    static constexpr const char* BAND_C = "cband";
    static constexpr const char* BAND_KA = "kaband";
    static constexpr const char* BAND_KU = "kuband";
    static constexpr const char* BAND_ALL = "all";

    using Values = SearchPanelValues;
    explicit SearchPanel(Values values) : AnimatedToolPanel(PanelId::SEARCH), Values(std::move(values)) {}

    static void describe(tarvo::Description<SearchPanel>& type);
    void setup(std::shared_ptr<services::search::SearchService> searchService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);

    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    void hide(bool immediate, Callback closeFinished) override;
    /// Keys typed while another panel closes are already part of the search.
    void awaitShow(bool awaited) override;

    /// Searches for a place as soon as the panel is open, without starting to edit.
    void setLocationSearch(std::string text);

private:
    void onOpeningFinished() override;
    /// On the place tab, editing unless a place was handed over.
    void beginOpening();

    void onSearchCriteriaChanged(const std::string& text) { setSearchedText(text); }
    void filterButtonGroup_onValueChanged(ui::utils::components::ButtonGroup& group, const std::string& value);
    void inputFieldFocusGiver_onFocusRequested();
    void bandFilterButtonGroup_onValueChanged(ui::utils::components::ButtonGroup& group, const std::string& band);
    void locationResultsComboBox_onSelectedElementChanged(const ui::utils::components::ListElement& element);

    void setSearchedText(const std::string& text);
    void setFilter(const std::string& value);
    bool searchesPlace() const { return _selectedCategory == FILTER_LOCATION; }

    void executeSearch(bool immediate);
    engine::Routine startSearchLater(int searchId);
    void startSearch(int searchId);
    void handleSearchResult(const services::search::SearchPtr& search, int searchId);
    void showResults();
    void displayResults(const services::search::SearchResults& results, int searchId);
    void handleFailure(int searchId);
    /// Of the last place search, when the text no longer names any.
    void dropPlaces();
    /// Empties the list.
    void showNotice(const engine::SceneObject& notice);

    std::shared_ptr<services::search::SearchService> _searchService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    std::string _searchText;
    std::string _selectedCategory = FILTER_LOCATION;
    bool _open = false;
    bool _focusInputField = true;  ///< Whether the next opening begins an edition.
    int _searchId = 0;
    services::search::SearchPtr _search;  ///< For the text and category as they are now; null until it is answered.
    std::vector<services::geocoding::GeoCodingResultPtr> _locations;
};

}  // namespace kav::ui::screen::searchPanel
