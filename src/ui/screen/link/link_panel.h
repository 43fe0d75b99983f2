#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "services/fwd.h"
#include "services/search/search_enumerations.h"
#include "ui/components/lists/combo_box.h"
#include "ui/components/text_field/text_field.h"
#include "ui/components/toggles/radio_button.h"
#include "ui/screen/link/link_result_panel.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace kav::view::orbitalPage::camera {
class CameraPositionController;
class GestureProvider;
}  // namespace kav::view::orbitalPage::camera

namespace kav::ui::screen::linkPanel {

using ui::utils::components::ButtonGroup;
using ui::utils::components::Checkbox;
using ui::utils::components::ComboBox;
using ui::utils::components::ListElement;
using ui::utils::components::textField::TextField;

struct LinkPanelValues {
    Handle<engine::LayoutElement> _views;  ///< Holds both views, each filling it; it asks for the shown one's height.
    Handle<engine::RectTransform> _searchPanel;
    Handle<LinkResultPanel> _linkResultPanel;
    Handle<TextField> _sourceInputField;  ///< Each field has an InputFieldFocusGiver on its object.
    Handle<TextField> _destinationInputField;
    Handle<ComboBox> _sourceResultsComboBox;
    Handle<ComboBox> _destinationResultsComboBox;
    Handle<ButtonGroup> _bandRadioGroup;
    Handle<Checkbox> _videoFeature;
    Handle<Checkbox> _dataFeature;
    Handle<engine::Button> _searchButton;
    Handle<engine::SceneObject> _loadingIndicator;
    Handle<engine::SceneObject> _lookingUpMessage;  ///< A place is being looked up.
    Handle<engine::SceneObject> _noConnectionMessage;
    Handle<engine::SceneObject> _emptyFieldMessage;
    Handle<engine::SceneObject> _noLinkFoundMessage;
    Handle<engine::SceneObject> _networkErrorMessage;
    Handle<engine::SceneObject> _placeNotFoundMessage;
    Handle<engine::RectTransform> _sourcePanel;  ///< The two blocks that change places.
    Handle<engine::RectTransform> _destinationPanel;
    Handle<engine::LayoutGroup> _linkResultLayout;
    Handle<searchPanel::LocationFocuser> _locationFocuser;
    bool _mobile = false;  ///< The results then appear without sliding.
};

/// The link assistant: a destination, perhaps a source, and a band give the links that can serve them.
/// The answer or failure of a search that something newer has overtaken changes nothing. Links are looked for only
/// once each field with a text has its place, and the results never stay on a change of the fields.
class LinkPanel final : public AnimatedToolPanel, private LinkPanelValues {
public:
    static constexpr float LOCATION_SEARCH_DELAY = 1;
    static constexpr float ANIMATION_STEP_DURATION = 0.15f;
    static constexpr float TRANSITION_DURATION = 0.33f;

    /// What stands in the slot beneath the fields.
    enum class MessageType {
        SEARCH_BUTTON,
        LOADING,
        NO_CONNECTION,
        EMPTY_FIELD,
        NO_LINK_FOUND,
        NETWORK_ERROR,
        LOOKING_UP,
        PLACE_NOT_FOUND,
    };

    using Values = LinkPanelValues;
    explicit LinkPanel(Values values) : AnimatedToolPanel(PanelId::LINK), Values(std::move(values)) {}

    static void describe(tarvo::Description<LinkPanel>& type);
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
               std::shared_ptr<services::search::SearchService> searchService,
               std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
               std::shared_ptr<services::path::PathService> pathService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               view::orbitalPage::camera::GestureProvider& gestureProvider,
               view::orbitalPage::camera::CameraPositionController& cameraPositionController);

    /// Looks up again the texts whose look-up closing the panel cut short.
    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    /// Drops the look-ups under way, whose answers would have nobody to show them to.
    void hide(bool immediate, Callback closeFinished) override;
    void Close();

    void UpdateSourceResults(const std::string& text) { updateResults(_source, text); }
    void UpdateDestinationResults(const std::string& text) { updateResults(_destination, text); }
    void SelectSource(const ListElement& element) { select(_source, element); }
    void SelectDestination(const ListElement& element) { select(_destination, element); }
    void GiveFocus(TextField& field);

    /// Looks for the links of the present choices; the search button can be used once there are some.
    void RefreshSearch();
    /// The two feature boxes do not narrow the search.
    static services::search::SearchFeature SelectedFeature() { return services::search::SearchFeature::NONE; }
    void ShowMessageOnButtonSlot(MessageType type);

    /// To the results.
    void LaunchSearch();
    void LaunchSearchEvenIfButtonIsDisabled();
    /// Back to the fields.
    void ResetSearch();

    /// Only the blocks change places: the source stays the source.
    void SwapSourceAndDestination();
    void OnReset();

private:
    /// Where the look-up of a field's text stands.
    enum class LookUp { DONE, UNDER_WAY, FAILED };

    /// One end of the link.
    struct End {
        const char* role;
        Handle<TextField> field;
        Handle<ComboBox> comboBox;
        int searchId = 0;
        LookUp lookUp = LookUp::DONE;  ///< Of the text the field holds.
        std::vector<GeoCodingResultPtr> places;
        GeoCodingResultPtr selected;  ///< Stays while a new text is looked up, but is then not used.
    };

    void onFrame() override;

    void listenTo(End& end);
    void updateResults(End& end, const std::string& text);
    engine::Routine executeSearchAfterDelay(End& end, int id, std::string text);
    void lookUp(End& end, int id, const std::string& text);
    void takePlaces(End& end, std::vector<GeoCodingResultPtr> places);
    static void showPlaces(End& end, std::vector<GeoCodingResultPtr> places);
    /// What keeps links from being looked for, if anything.
    std::optional<MessageType> hindrance() const;
    void select(End& end, const ListElement& element);
    void findPaths(services::search::SearchBand band);
    void fillFieldAt(engine::Vector2 screenPosition);
    void endEditions() const;
    void slide(engine::RectTransform& leaving, engine::RectTransform& coming, float direction);

    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<services::search::SearchService> _searchService;
    std::shared_ptr<services::staticMarkers::StaticMarkersService> _staticMarkersService;
    std::shared_ptr<services::path::PathService> _pathService;
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    Handle<view::orbitalPage::camera::CameraPositionController> _cameraPositionController;

    End _source{"source", _sourceInputField, _sourceResultsComboBox};
    End _destination{"destination", _destinationInputField, _destinationResultsComboBox};
    int _searchId = 0;
    bool animating = false;
    bool _sourceDestinationSwapped = false;
    engine::Tween _slide;
};

}  // namespace kav::ui::screen::linkPanel
