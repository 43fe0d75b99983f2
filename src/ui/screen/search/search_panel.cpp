/*
 * Runs the search panel: text, category, place and band go in, and grouped rows or one notice come
 * out. A change of text or category goes through executeSearch and startSearch to
 * handleSearchResult, which offers the places found; showResults then asks that search for the
 * rows of the chosen place and band, and displayResults lists them. Changing only the place or
 * band starts again at showResults. Each step that overtakes earlier work increments _searchId,
 * and answers that carry an older number are dropped.
 */
#include "ui/screen/search/search_panel.h"

#include <map>
#include <utility>

#include "async/task_executor.h"
#include "core/text.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/button.h"
#include "infrastructure/logging/logger.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/lists/combo_box.h"
#include "ui/components/text_field/text_field.h"
#include "ui/components/toggles/radio_button.h"
#include "ui/screen/search/input_field_focus_giver.h"
#include "ui/screen/search/location_focuser.h"
#include "ui/screen/search/result_rows.h"

namespace kav::ui::screen::searchPanel {

using namespace services::search;
using namespace ui::utils::components;
using halcyra::async::TaskExecutor;
using kav::utils::AnalyticsServiceHelper;
using services::geocoding::GeoCodingResult;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<SearchPanel>();

// Looked up with at(), which throws for an unknown key, so each value that the filter buttons can
// give needs an entry here.
const std::map<std::string, SearchCategory> SEARCH_CATEGORY_MAPPING = {
    {SearchPanel::FILTER_SATELLITE, SearchCategory::SATELLITE},
    {SearchPanel::FILTER_FOOTPRINT, SearchCategory::FOOTPRINT},
    {SearchPanel::FILTER_TELEPORT, SearchCategory::TELEPORT},
    {SearchPanel::FILTER_OFFICE, SearchCategory::OFFICE},
    {SearchPanel::FILTER_LOCATION, SearchCategory::LOCATION},
};

const std::map<std::string, SearchBand> SEARCH_BAND_MAPPING = {
    {SearchPanel::BAND_C, SearchBand::C_BAND},
    {SearchPanel::BAND_KA, SearchBand::KA_BAND},
    {SearchPanel::BAND_KU, SearchBand::KU_BAND},
    {SearchPanel::BAND_ALL, SearchBand::ALL},
};

}  // namespace

void SearchPanel::describe(tarvo::Description<SearchPanel>& type) {
    type.autoInject(&SearchPanel::_inputField, "_inputField");
    type.autoInject(&SearchPanel::_list, "_list");
    type.autoInject(&SearchPanel::_locationResultsComboBox, "_locationResultsComboBox");
    type.autoInject(&SearchPanel::_locationFocuser, "_locationFocuser");
    type.injectionMethod(&SearchPanel::setup, "searchService", "analyticsService");
}

void SearchPanel::setup(std::shared_ptr<SearchService> searchService,
                        std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _searchService = std::move(searchService);
    _analyticsService = std::move(analyticsService);
    _inputField->textChanged.add(this, &SearchPanel::onSearchCriteriaChanged);
    _filterButtonGroup->valueChanged.add(this, &SearchPanel::filterButtonGroup_onValueChanged);
    _inputFieldFocusGiver->focusRequested.add(this, &SearchPanel::inputFieldFocusGiver_onFocusRequested);
    _bandFilterButtonGroup->valueChanged.add(this, &SearchPanel::bandFilterButtonGroup_onValueChanged);
    _locationResultsComboBox->selectedElementChanged.add(
        this, &SearchPanel::locationResultsComboBox_onSelectedElementChanged);
    if (_closeButton) _closeButton->clicked.add(this, &SearchPanel::fireCloseEvent);
}

void SearchPanel::show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) {
    beginOpening();
    AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
}

// Lets the user type before show is called. If the wait is called off, only the edition ends; the
// chosen tab stays.
void SearchPanel::awaitShow(bool awaited) {
    if (awaited)
        beginOpening();
    else
        _inputField->endEdition();
}

// What is typed from now on is part of the search, so the tab is chosen first.
void SearchPanel::beginOpening() {
    _filterButtonGroup->setSelectedValue(FILTER_LOCATION);
    // The flag is false after setLocationSearch on a panel that is not open, where the text is
    // given and the user need not type.
    if (_focusInputField) _inputField->startEdition(_inputField->text());
}

void SearchPanel::onOpeningFinished() {
    _open = true;
    // Puts the flag back to true for the next opening. If it was false, a place was handed over
    // and is searched without delay; otherwise the usual delay for typing applies.
    executeSearch(!std::exchange(_focusInputField, true));
}

void SearchPanel::hide(bool immediate, Callback closeFinished) {
    _inputField->endEdition();
    _open = false;
    _focusInputField = true;
    // A place that is found after this must not move the camera.
    ++_searchId;
    _list->clearContent();
    AnimatedToolPanel::hide(immediate, std::move(closeFinished));
}

// An open panel takes the text and searches at once. Otherwise the text waits for
// onOpeningFinished, and the cleared flag keeps beginOpening from starting an edition.
void SearchPanel::setLocationSearch(std::string text) {
    if (_open) {
        _searchText = std::move(text);
        // Assigned directly and before executeSearch, so that setFilter finds nothing changed when
        // the button group is set to the same value.
        _selectedCategory = FILTER_LOCATION;
        executeSearch(true);
    } else {
        // Comes before the text is stored, because a change of tab can lead to setFilter, which
        // resets the input field.
        _filterButtonGroup->setSelectedValue(FILTER_LOCATION);
        _searchText = std::move(text);
        _focusInputField = false;
        if (_inputField->isEditing()) _inputField->endEdition();
    }
}

void SearchPanel::filterButtonGroup_onValueChanged(ButtonGroup&, const std::string& value) {
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_search_" + value + "_tab_clicked");
    setFilter(value);
}

void SearchPanel::inputFieldFocusGiver_onFocusRequested() {
    if (!isShown()) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_search_text_input_filled");
    _inputField->startEdition(_inputField->text());
}

void SearchPanel::bandFilterButtonGroup_onValueChanged(ButtonGroup&, const std::string& band) {
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_search_band_filter_clicked", band);
    // The search already made is kept, with its places; only its results are asked for again with
    // the new band.
    showResults();
}

void SearchPanel::locationResultsComboBox_onSelectedElementChanged(const ListElement& element) {
    const auto place = element.as<GeoCodingResult>();
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_search_location_tab_location_clicked",
                                     place ? place->name() : std::nullopt);
    showResults();
}

void SearchPanel::setSearchedText(const std::string& text) {
    // executeSearch writes the text back into the field; this test keeps such an echo from
    // starting another search.
    if (text == _searchText) return;
    logger.Debug("Search text changed : {0}", text);
    _searchText = text;
    // A closed panel searches when it opens.
    if (isShown()) executeSearch(false);
}

void SearchPanel::setFilter(const std::string& value) {
    if (value == _selectedCategory) return;
    logger.Debug("Search filter changed : {0}", value);
    _selectedCategory = value;
    _inputField->reset();
    executeSearch(false);
}

void SearchPanel::executeSearch(bool immediate) {
    _inputField->setText(_searchText);
    _filterButtonGroup->setSelectedValue(_selectedCategory);

    const bool hasBands = _selectedCategory != FILTER_OFFICE && _selectedCategory != FILTER_TELEPORT;
    _bandFilterContainer->setActive(hasBands);
    _bandFilterSeparator->setActive(hasBands);
    _locationResultsPanel->setActive(false);

    // What was asked before is overtaken, even where nothing is asked now.
    const int searchId = ++_searchId;
    // Makes showResults do nothing until the new search arrives, also when dropPlaces or a band
    // button leads there in the meantime.
    _search = nullptr;
    // Only a place search needs a text; in the other categories an empty one is passed on to the
    // service.
    if (searchesPlace() && core::trim(_searchText).empty()) {
        dropPlaces();
        return showNotice(*_notices.prompt);
    }

    showNotice(*_notices.searching);
    // Place searches wait while the user types; the other categories start at once.
    if (immediate || !searchesPlace())
        startSearch(searchId);
    else
        startRoutine(startSearchLater(searchId));
}

engine::Routine SearchPanel::startSearchLater(int searchId) {
    co_await engine::seconds(LOCATION_SEARCH_DELAY);
    // Each change of text starts its own routine, and only the latest passes. If "pa" got number 5
    // and "par" number 6 within the delay, the first wakes up, finds 6 and ends.
    if (searchId == _searchId) startSearch(searchId);
}

void SearchPanel::startSearch(int searchId) {
    const std::string text = core::toLower(core::trim(_searchText));
    TaskExecutor::startFor(
        *this, _searchService->searchCategory(SEARCH_CATEGORY_MAPPING.at(_selectedCategory), text),
        [this, searchId](const SearchPtr& search) { handleSearchResult(search, searchId); },
        [this, searchId](const auto&) {
            // Dropping the places can call showResults through the combo box. As _search is still
            // null, that returns before raising _searchId, so handleFailure below still recognises
            // its number.
            if (searchId == _searchId && searchesPlace()) dropPlaces();
            handleFailure(searchId);
        });
}

void SearchPanel::handleSearchResult(const SearchPtr& search, int searchId) {
    if (searchId != _searchId) return;
    // Stored before the combo box is filled, because the selection event leads to showResults,
    // which needs it.
    _search = search;
    _locations = search->availableLocations();
    _locationResultsPanel->setActive(!_locations.empty());
    // Selecting the first place shows its results.
    _locationResultsComboBox->setElements(toListElements(_locations));
    if (_locations.empty()) showResults();
}

void SearchPanel::showResults() {
    if (!_search) return;
    const SearchResultsTask results =
        _search->allowBand()
            ? _search->getResults(_locationResultsComboBox->selectedElement().as<GeoCodingResult>(),
                                  SEARCH_BAND_MAPPING.at(_bandFilterButtonGroup->selectedValue().value_or(BAND_ALL)))
            : _search->getResults();

    // A new number for this second stage: if the user goes from one band to another before the
    // rows arrive, those of the first are dropped.
    const int searchId = ++_searchId;
    showNotice(*_notices.searching);
    TaskExecutor::startFor(
        *this, results, [this, searchId](const SearchResultsPtr& found) { displayResults(*found, searchId); },
        [this, searchId](const auto&) { handleFailure(searchId); });
}

void SearchPanel::displayResults(const SearchResults& results, int searchId) {
    // Hiding raises the number, but a search can also start during the opening, when _open is
    // still false. Its rows are dropped here, and onOpeningFinished searches again.
    if (!_open || searchId != _searchId) return;
    if (results.count() == 0) return showNotice(*_notices.nothingFound);
    _noResultsPanel->setActive(false);
    _list->setElements(groupedRows(results.results()));
}

// The place combo box's focuser takes the pin away with them.
void SearchPanel::dropPlaces() {
    _locations.clear();
    _locationResultsComboBox->setElements({});
}

void SearchPanel::handleFailure(int searchId) {
    // A failure of overtaken work must not replace the notice or rows of the current one.
    if (searchId == _searchId) showNotice(*_notices.failed);
}

// Empties the list, so that rows and a notice are not shown together. The notice is recognised by
// its address and has to be one of the four below, or none of them would be active.
void SearchPanel::showNotice(const engine::SceneObject& notice) {
    _list->setElements({});
    _noResultsPanel->setActive(true);
    for (const auto& each : {_notices.prompt, _notices.searching, _notices.nothingFound, _notices.failed})
        each->setActive(each.get() == &notice);
}

}  // namespace kav::ui::screen::searchPanel
