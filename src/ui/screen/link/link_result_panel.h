#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "infrastructure/container/description.h"
#include "model/places/path.h"
#include "services/fwd.h"
#include "services/geocoding/geo_coding_service.h"
#include "ui/screen/link/link_display.h"

namespace kav::ui::screen::searchPanel {
class LocationFocuser;
}

namespace kav::ui::screen::linkPanel {

using services::geocoding::GeoCodingResultPtr;

struct LinkResultPanelValues {
    Handle<engine::Text> countText;
    Handle<engine::Text> sourceName;
    Handle<engine::Text> teleportName;
    Handle<engine::Text> teleportFeaturesText;  ///< The only one that reads markup.
    Handle<engine::Text> satelliteName;
    Handle<engine::Text> satellitePositionText;
    Handle<engine::Text> destinationName;
    Handle<engine::Text> footprintName;
    Handle<engine::RectTransform> linkPanel;  ///< The card, which rests at local x 0.
    Handle<engine::SceneObject> _sourceItem;
    Handle<engine::SceneObject> _sourceLink;
    Handle<engine::SceneObject> _navigation;
    Handle<engine::SceneObject> _navigationButtons;
    Handle<engine::Transform> _focus;  ///< Marks the step that the camera looks at.
    Handle<engine::Transform> _sourceFocusPoint;
    Handle<engine::Transform> _teleportFocusPoint;
    Handle<engine::Transform> _satelliteFocusPoint;
    Handle<engine::Transform> _destinationFocusPoint;
    Handle<searchPanel::LocationFocuser> _locationFocuser;
};

/// Shows one link at a time on a card and, between `Show` and `Hide`, on the globe. `Hide` gives back what `Show` took:
/// the teleports and the flat strip, when the visitor has not changed them since, and every footprint the visitor
/// ticked.
class LinkResultPanel final : public engine::Component, private LinkResultPanelValues, private LinkDisplay {
public:
    static constexpr const char* UNKNOWN_DATA = "???";
    static constexpr float TRANSITION_DURATION = 0.125f;
    static constexpr float SATELLITE_FOCUS_VIEW_LATITUDE = 8;
    static constexpr float TELEPORT_ICON_SCALE = 1.75f;
    static constexpr float FOCUS_TRANSITION_DURATION = 0.25f;

    LinkResultPanel(LinkResultPanelValues card, LinkDisplay globe)
        : LinkResultPanelValues(std::move(card)), LinkDisplay(std::move(globe)) {}

    static void describe(tarvo::Description<LinkResultPanel>& type);
    void setup(std::shared_ptr<services::staticMarkers::StaticMarkersService> staticMarkersService,
               std::shared_ptr<services::earthIconManager::EarthIconManager> earthIconManager,
               std::shared_ptr<services::selectionService::SelectionService> selectionService);

    /// `source` may be null; there is at least one path.
    void SetResults(GeoCodingResultPtr source, GeoCodingResultPtr destination, std::vector<model::Path> paths);

    void Show();
    void Hide();
    bool isOpened() const { return _isOpened; }

    int index() const { return _index; }
    void setIndex(int index);
    // Both are ignored while the card slides or a footprint loads.
    void ShowNextPath() { step(+1); }
    void ShowPreviousPath() { step(-1); }

    void focusSource();
    void focusTeleport();
    void focusSatellite();
    void focusDestination();

    static std::string GetTextFromSatelliteFeature(const model::OptionalText& feature);

private:
    void onAfterLayout() override;

    const model::Path& currentPath() const { return _paths.at(_index); }
    void ShowCurrentPath();
    void fillCard(const model::Path& path) const;
    void step(int direction);
    void moveFocusTo(const engine::Transform& point);
    engine::Vector3 restingPlaceOfFocus() const;

    // Each takes the place of what was shown; null shows nothing.
    void showTeleport(const model::TeleportPtr& teleport);
    void showFootprint(const model::FootprintInfoPtr& footprint);
    void highlight(const model::SatellitePtr& satellite);
    void loadShownFootprint();
    void giveBackTheGlobe() const;

    std::shared_ptr<services::staticMarkers::StaticMarkersService> _staticMarkersService;
    std::shared_ptr<services::earthIconManager::EarthIconManager> _earthIconManager;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;

    std::vector<model::Path> _paths;
    int _index = 0;
    GeoCodingResultPtr _source;
    GeoCodingResultPtr _destination;

    model::FootprintInfoPtr _shownFootprint;
    bool _ownsShownFootprint = false;  ///< Else it is a view of the visitor's, which stays.
    model::SatellitePtr _highlightedSatellite;
    model::OptionalText _shownTeleportIcon;

    bool _isOpened = false;
    bool _teleportsWereVisible = false;  ///< Before `Show`.
    bool _wasFlat = false;
    bool animating = false;
    bool taskRunning = false;
    Handle<const engine::Transform> _focusPoint;
    engine::Tween _focusMove;
};

}  // namespace kav::ui::screen::linkPanel
