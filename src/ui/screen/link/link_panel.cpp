/*
 * Resolves a source and a destination text to places and looks for satellite links between them as
 * soon as the inputs allow. Changes of text, place, band or feature lead to RefreshSearch, which
 * drops the old outcome and then either shows what stands in the way or calls findPaths. The
 * answer fills the result card and enables the button, so LaunchSearch only has to slide the card
 * in. Answers that have been overtaken are recognised by counters: a searchId in each End for
 * places, and _searchId for paths.
 */
#include "ui/screen/link/link_panel.h"

#include <array>

#include "async/task_executor.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "infrastructure/logging/logger.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/path/path_service.h"
#include "services/search/search_service.h"
#include "ui/components/common/animation_utils.h"
#include "ui/screen/search/input_field_focus_giver.h"
#include "ui/screen/search/location_focuser.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/gestures/gesture_provider.h"

namespace kav::ui::screen::linkPanel {

using namespace engine;
using namespace services::path;
using namespace services::search;
using halcyra::async::TaskExecutor;
using services::staticMarkers::StaticMarkersService;
using ui::utils::AnimationUtils;

namespace {

// These messages are logged under PathService's name, not the panel's.
auto& logger = halcyra::logging::LogManager::GetLogger<PathService>();

// An empty optional equals no string, so a missing choice gives no band, just as an unknown value
// does.
std::optional<SearchBand> bandOf(const std::optional<std::string>& value) {
    if (value == "cband") return SearchBand::C_BAND;
    if (value == "kaband") return SearchBand::KA_BAND;
    if (value == "kuband") return SearchBand::KU_BAND;
    return std::nullopt;
}

// Measures what the layout would like, not the present height, so it also serves for a view whose
// container is still being resized.
float wantedHeight(const RectTransform& view) {
    return layoutSizes(view.object(), Axis::Vertical).preferred;
}

void moveSideways(Transform& view, float x) {
    view.setLocalPosition({x, view.localPosition().y, 0});
}

}  // namespace

void LinkPanel::describe(tarvo::Description<LinkPanel>& type) {
    type.autoInject(&LinkPanel::_linkResultPanel, "_linkResultPanel");
    type.autoInject(&LinkPanel::_sourceInputField, "_sourceInputField");
    type.autoInject(&LinkPanel::_destinationInputField, "_destinationInputField");
    type.autoInject(&LinkPanel::_sourceResultsComboBox, "_sourceResultsComboBox");
    type.autoInject(&LinkPanel::_destinationResultsComboBox, "_destinationResultsComboBox");
    type.autoInject(&LinkPanel::_locationFocuser, "_locationFocuser");
    type.injectionMethod(&LinkPanel::setup, "analyticsService", "searchService", "staticMarkersService", "pathService",
                         "panelsService", "gestureProvider", "cameraPositionController");
}

void LinkPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                      std::shared_ptr<SearchService> searchService,
                      std::shared_ptr<StaticMarkersService> staticMarkersService,
                      std::shared_ptr<PathService> pathService,
                      std::shared_ptr<services::panels::PanelsService> panelsService,
                      view::orbitalPage::camera::GestureProvider& gestureProvider,
                      view::orbitalPage::camera::CameraPositionController& cameraPositionController) {
    gestureProvider.longPressed.add(this, &LinkPanel::fillFieldAt);
    _analyticsService = std::move(analyticsService);
    _searchService = std::move(searchService);
    _staticMarkersService = std::move(staticMarkersService);
    _pathService = std::move(pathService);
    _panelsService = std::move(panelsService);
    _cameraPositionController = cameraPositionController;

    listenTo(_source);
    listenTo(_destination);
    // Ticked before its listener is attached below, so the starting value does not set off a
    // search.
    _videoFeature->Set(true);
    _bandRadioGroup->valueChanged.add(this, &LinkPanel::RefreshSearch);
    _videoFeature->onValueChanged.add(this, &LinkPanel::RefreshSearch);
    _dataFeature->onValueChanged.add(this, &LinkPanel::RefreshSearch);

    // A change to 2D with the result card open brings the search view back; a change to 3D does
    // nothing here.
    _staticMarkersService->satelliteDisplayModeChanged.add(this, [this](auto mode) {
        if (mode == StaticMarkersService::SatelliteDisplayMode::SATELLITES_2D && _linkResultPanel->isOpened())
            ResetSearch();
    });
    _panelsService->onReset.add(this, &LinkPanel::OnReset);
}

void LinkPanel::listenTo(End& end) {
    // The listeners keep a reference to the end, so only an end that lives as long as the panel
    // may be passed in.
    end.field->textChanged.add(this, [this, &end](const std::string& text) { updateResults(end, text); });
    end.field->object().get<searchPanel::InputFieldFocusGiver>().focusRequested.add(
        this, [this, &end] { GiveFocus(*end.field); });
    end.comboBox->selectedElementChanged.add(this, [this, &end](const ListElement& place) { select(end, place); });
    end.comboBox->object().setActive(false);
}

void LinkPanel::onFrame() {
    // A slide animates this same height, and writing it here each frame would override the
    // animation. At other times the height follows whichever view is showing, as its content grows
    // or shrinks.
    if (_slide.isActive()) return;
    const bool searching = _searchPanel->object().activeSelf();
    _views->setPreferredHeight(wantedHeight(searching ? *_searchPanel : _linkResultPanel->rect()));
}

void LinkPanel::show(Vector2 animationStartPosition, bool useHorizontalLinks) {
    AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
    bool lookedUp = false;
    for (End* end : {&_source, &_destination}) {
        const std::string& text = end->field->text();
        // An end is looked up again if its last lookup failed, was cut short by hide or found no
        // place. There is no typing delay here, as the text is already complete.
        if (text.empty() || (end->lookUp == LookUp::DONE && end->selected)) continue;
        end->lookUp = LookUp::UNDER_WAY;
        lookUp(*end, ++end->searchId, text);
        lookedUp = true;
    }
    // Called once, after both ends have been marked, so that the message shown is LOOKING_UP.
    if (lookedUp) RefreshSearch();
}

void LinkPanel::hide(bool immediate, Callback closeFinished) {
    endEditions();
    // A place found after this would move the camera under another panel; the opening looks it up again.
    for (End* end : {&_source, &_destination})
        if (end->lookUp == LookUp::UNDER_WAY) ++end->searchId;
    // The card is put away only when the base class reports the end of the closing, and only if
    // the caller passed a callback; without one, the search view is not restored here.
    AnimatedToolPanel::hide(immediate, [this, finished = std::move(closeFinished)] {
        if (!finished) return;
        ResetSearch();
        finished();
    });
}

void LinkPanel::Close() {
    _panelsService->closePanel(PanelId::LINK);
}

void LinkPanel::updateResults(End& end, const std::string& text) {
    logger.Debug("Search for {1} location \"{0}\"", text, end.role);
    // Raised for an empty text too, so that a pending delay or answer for the old text is dropped.
    ++end.searchId;
    if (text.empty()) {
        end.lookUp = LookUp::DONE;
        takePlaces(end, {});
        return;
    }
    end.lookUp = LookUp::UNDER_WAY;
    startRoutine(executeSearchAfterDelay(end, end.searchId, text));
    // Refreshes at once, not after the delay, so that the old link goes away and LOOKING_UP shows
    // while the user is still typing.
    RefreshSearch();
}

// Each change of text starts its own routine, and only the newest gets past the delay. Three quick
// keystrokes with ids 1, 2 and 3 leave searchId at 3, so the first two end without a request. The
// text is taken by value because a reference could dangle once the routine is suspended.
Routine LinkPanel::executeSearchAfterDelay(End& end, int id, std::string text) {
    co_await seconds(LOCATION_SEARCH_DELAY);
    if (id == end.searchId) lookUp(end, id, text);
}

void LinkPanel::lookUp(End& end, int id, const std::string& text) {
    const auto onAnswer = [this, &end, id](const SearchPtr& search) {
        if (id != end.searchId) return;
        end.lookUp = LookUp::DONE;
        takePlaces(end, search->availableLocations());
    };
    const auto onFailure = [this, &end, id, text](const std::exception_ptr&) {
        if (id != end.searchId) return;
        logger.Info("Location search has failed, showing the no connection message (location was : \"{0}\")", text);
        // An older place may still be selected, but hindrance tests for FAILED first, so no paths
        // are sought from it. The next show looks this end up again.
        end.lookUp = LookUp::FAILED;
        RefreshSearch();
    };
    TaskExecutor::startFor(*this, _searchService->searchCategory(SearchCategory::LOCATION, text), onAnswer, onFailure);
}

void LinkPanel::takePlaces(End& end, std::vector<GeoCodingResultPtr> places) {
    // Forgotten first, so that the box's choice of its first place, if any, is a change and the one refresh.
    end.selected = nullptr;
    // Read before the list is moved away on the next line.
    const bool choosesOne = !places.empty();
    showPlaces(end, std::move(places));
    if (!choosesOne) RefreshSearch();
}

void LinkPanel::showPlaces(End& end, std::vector<GeoCodingResultPtr> places) {
    // Stored before the box is filled, because its choice of an element calls select, which
    // searches this list.
    end.places = std::move(places);
    end.comboBox->object().setActive(!end.places.empty());
    end.comboBox->setElements(ui::utils::components::toListElements(end.places));
}

void LinkPanel::select(End& end, const ListElement& element) {
    const auto place = std::find_if(end.places.begin(), end.places.end(), [&](auto& p) { return element == p; });
    const GeoCodingResultPtr chosen = place == end.places.end() ? nullptr : *place;
    // Without this test, clearing an end whose place is already forgotten would refresh twice,
    // here and in takePlaces.
    if (chosen == end.selected) return;
    end.selected = chosen;
    RefreshSearch();
    if (end.selected) _locationFocuser->centerOnLocation(end.selected->coordinate(), true);
}

void LinkPanel::GiveFocus(TextField& field) {
    if (field.isEditing() || !isShown()) return;
    logger.Debug("Give Focus to text field {0}", field.object().name());
    // The other field stops editing first, so that only one is edited at a time.
    for (const auto& other : {_sourceInputField, _destinationInputField})
        if (other.get() != &field) other->endEdition();
    field.startEdition(field.text());
}

void LinkPanel::endEditions() const {
    _sourceInputField->endEdition();
    _destinationInputField->endEdition();
}

void LinkPanel::fillFieldAt(Vector2 screenPosition) {
    if (_panelsService->visiblePanel() != PanelId::LINK) return;
    const auto place = _cameraPositionController->getHitCoordinate(screenPosition);
    // The press did not hit the globe.
    if (!place) return;

    // The destination is filled first: with both fields empty, one press fills it, a second fills
    // the source, and a third changes nothing. After a swap the source comes first.
    std::array fields = {_destinationInputField, _sourceInputField};
    if (_sourceDestinationSwapped) std::swap(fields[0], fields[1]);
    for (const auto& field : fields)
        if (field->text().empty()) return field->setText(place->toReadableString());
}

void LinkPanel::RefreshSearch() {
    if (_sourceInputField->text().empty() && _destinationInputField->text().empty()) {
        _staticMarkersService->removeLocationMarker();
        _staticMarkersService->setTeleportsVisibility(false);
    }
    _searchButton->setInteractable(false);
    // Raised before any of the returns below, so that an answer to an earlier request is ignored
    // even when no new request follows.
    ++_searchId;
    // The card would show a link that the fields no longer ask for; what comes next is said beneath them.
    if (_linkResultPanel->isOpened()) ResetSearch();

    if (const auto hindered = hindrance()) return ShowMessageOnButtonSlot(*hindered);
    // Only the destination is required. Without one the button shows but stays disabled, while an
    // empty source still lets the search go ahead.
    if (!_destination.selected) return ShowMessageOnButtonSlot(MessageType::SEARCH_BUTTON);
    ShowMessageOnButtonSlot(MessageType::LOADING);
    if (const auto band = bandOf(_bandRadioGroup->selectedValue())) findPaths(*band);
}

// Empty fields hinder nothing. The order of the tests sets the priority: with one end FAILED and
// the other UNDER_WAY, the result is LOOKING_UP, and the failure shows only once the other lookup
// is over.
std::optional<LinkPanel::MessageType> LinkPanel::hindrance() const {
    const std::array ends = {&_destination, &_source};
    const auto any = [&](auto stands) {
        return std::any_of(ends.begin(), ends.end(),
                           [&](const End* end) { return !end->field->text().empty() && stands(*end); });
    };
    if (any([](const End& end) { return end.lookUp == LookUp::UNDER_WAY; })) return MessageType::LOOKING_UP;
    if (any([](const End& end) { return end.lookUp == LookUp::FAILED; })) return MessageType::NO_CONNECTION;
    if (any([](const End& end) { return !end.selected; })) return MessageType::PLACE_NOT_FOUND;
    return std::nullopt;
}

// The caller must have checked that a destination is selected, as it is dereferenced here. A
// missing source is passed on as an empty optional.
void LinkPanel::findPaths(SearchBand band) {
    const auto source = _source.selected ? std::optional(_source.selected->coordinate()) : std::nullopt;
    const PathRequestParameters request(source, _destination.selected->coordinate(), band, SelectedFeature());

    // The id is copied at the time of asking; if _searchId has moved on when the answer comes, the
    // inputs have changed and the paths are dropped.
    const auto onAnswer = [this, id = _searchId](const Paths& paths) {
        if (id != _searchId) return;
        if (paths.empty()) return ShowMessageOnButtonSlot(MessageType::NO_LINK_FOUND);
        // The card is filled before the button is enabled, so the button cannot reveal the results
        // of an earlier search.
        _linkResultPanel->SetResults(_source.selected, _destination.selected, paths);
        ShowMessageOnButtonSlot(MessageType::SEARCH_BUTTON);
        _searchButton->setInteractable(true);
    };
    const auto onFailure = [this, id = _searchId](const std::exception_ptr&) {
        if (id == _searchId) ShowMessageOnButtonSlot(MessageType::NETWORK_ERROR);
    };
    TaskExecutor::startFor(*this, _pathService->GetPath(request, std::make_shared<DefaultPathRequestSorter>()),
                           onAnswer, onFailure);
}

// Shows the one item of the given type and hides the others. Items with a failure name are also
// logged each time they are shown, so NO_LINK_FOUND logs
// "link_assistant_search_fails_because_no_link_found", while LOADING logs nothing.
void LinkPanel::ShowMessageOnButtonSlot(MessageType type) {
    struct Item {
        MessageType type;
        SceneObject& object;
        const char* failure = nullptr;
    };
    const Item items[] = {
        {MessageType::SEARCH_BUTTON, _searchButton->object()},
        {MessageType::LOADING, *_loadingIndicator},
        {MessageType::NO_CONNECTION, *_noConnectionMessage, "no_connection"},
        {MessageType::EMPTY_FIELD, *_emptyFieldMessage, "empty_field"},
        {MessageType::NO_LINK_FOUND, *_noLinkFoundMessage, "no_link_found"},
        {MessageType::NETWORK_ERROR, *_networkErrorMessage, "network_error"},
        {MessageType::LOOKING_UP, *_lookingUpMessage},
        {MessageType::PLACE_NOT_FOUND, *_placeNotFoundMessage},
    };
    for (const Item& item : items) {
        item.object.setActive(item.type == type);
        if (item.type == type && item.failure)
            kav::utils::AnalyticsServiceHelper::logEvent(
                *_analyticsService, fmt::format("link_assistant_search_fails_because_{}", item.failure));
    }
}

void LinkPanel::LaunchSearchEvenIfButtonIsDisabled() {
    // A disabled button with a destination filled in leaves the slot as it is.
    if (!_searchButton->interactable() && _destinationInputField->text().empty())
        ShowMessageOnButtonSlot(MessageType::EMPTY_FIELD);
}

void LinkPanel::LaunchSearch() {
    logger.Debug("Showing results");
    endEditions();
    slide(*_searchPanel, _linkResultPanel->rect(), -1);
    // On mobile the slide jumps straight to its end.
    if (_mobile) _slide.complete();
    _linkResultPanel->Show();
}

void LinkPanel::ResetSearch() {
    logger.Debug("Showing search");
    _linkResultPanel->Hide();
    slide(_linkResultPanel->rect(), *_searchPanel, +1);
    // While the panel is inactive the views are put in their final places at once, instead of
    // waiting for an animation.
    if (!isActiveAndEnabled()) _slide.complete();
}

void LinkPanel::slide(RectTransform& leaving, RectTransform& coming, float direction) {
    // Finishing a running slide first also runs its onComplete, which switches its leaving view
    // off, so the test below sees the settled state. That test makes ResetSearch harmless when no
    // card is showing, as hide calls it without checking.
    _slide.complete();
    if (!leaving.object().activeSelf()) return;
    coming.object().setActive(true);
    // The incoming view was inactive until now, so its layout is brought up to date before widths
    // and heights are read.
    forceLayout();

    const float home = leaving.localPosition().x;
    // The sign gives the side. With home 0, width 400 and direction -1, travel is -400: the
    // incoming view waits at 400, the leaving one goes to -400, then the height changes, and last
    // the incoming view moves to 0.
    const float travel = direction * leaving.width();
    moveSideways(coming, home - travel);
    const auto setHeight = [this](float height) { _views->setPreferredHeight(height); };
    _slide =
        sequence(*this)
            .append(tweenLocalX(leaving, home + travel, ANIMATION_STEP_DURATION))
            .append(tweenFloat(*this, wantedHeight(leaving), wantedHeight(coming), ANIMATION_STEP_DURATION, setHeight))
            .append(tweenLocalX(coming, home, ANIMATION_STEP_DURATION))
            .setEase(Ease::InOutQuad)
            .onComplete([&leaving, home] {
                leaving.object().setActive(false);
                moveSideways(leaving, home);
            });
}

void LinkPanel::SwapSourceAndDestination() {
    logger.Debug("Swapping source and destination");
    // Calls made during the animation are ignored; the flag is cleared only when it completes.
    if (std::exchange(animating, true)) return;
    // Changed at once, so that fillFieldAt already follows the new order during the animation.
    // Only the blocks trade places: _source and _destination keep their texts and places, and no
    // new search is started.
    _sourceDestinationSwapped = !_sourceDestinationSwapped;

    // The blocks are siblings, so the same layouts hold both.
    const auto layouts = AnimationUtils::DisableLayouts(*_sourcePanel->object().parent());
    const auto moveTo = [](Transform& block, const Transform& other) {
        return tweenLocalY(block, other.localPosition().y, TRANSITION_DURATION).setEase(Ease::OutBack);
    };
    moveTo(*_sourcePanel, *_destinationPanel);
    moveTo(*_destinationPanel, *_sourcePanel).ownedBy(*this).onComplete([this, layouts] {
        // Saved first, because the next line changes it. With the source at 0 and the destination
        // at 1, the source goes to 1 and the destination then takes the saved 0.
        const size_t sourceIndex = _sourcePanel->object().siblingIndex();
        _sourcePanel->object().setSiblingIndex(_destinationPanel->object().siblingIndex());
        _destinationPanel->object().setSiblingIndex(sourceIndex);
        // The layouts come back only after the siblings have traded places; earlier, they would
        // arrange the blocks in the old order.
        AnimationUtils::RestoreLayouts(layouts);
        AnimationUtils::ReverseChildren(*_linkResultLayout);
        animating = false;
    });
}

void LinkPanel::OnReset() {
    // At once, so that the result gives the globe back before whoever resets it puts it in order.
    if (_linkResultPanel->isOpened()) ResetSearch();
    _sourceInputField->setText("");
    _destinationInputField->setText("");
    _searchButton->setInteractable(false);
    _bandRadioGroup->setSelectedValue("kuband");
    // A second swap undoes the first, so the source block returns to its original place.
    if (_sourceDestinationSwapped) SwapSourceAndDestination();
}

}  // namespace kav::ui::screen::linkPanel
