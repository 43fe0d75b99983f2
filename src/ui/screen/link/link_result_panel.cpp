/*
 * Puts one link of a result on a card and, while opened, on the globe. SetResults stores the paths
 * and their two ends and has to come before Show, because drawing reads the path at the current
 * index. ShowCurrentPath draws for a new result, for Show and for a step: it fills the card each
 * time, but touches the globe only while the orbital link's object is active. The teleport icon,
 * footprint and highlighted satellite are remembered, so that the next link or Hide can take them
 * away. The footprint also follows the visitor's ticks, which decide whether the panel may delete
 * its view.
 */
#include "ui/screen/link/link_result_panel.h"

#include <fmt/core.h>

#include "core/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "model/places/teleport.h"
#include "model/satellites/satellite.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/common/animation_utils.h"
#include "ui/screen/search/location_focuser.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/footprints/footprints_manager.h"
#include "view/globe/links/orbital_link.h"
#include "view/globe/satellites/world/world_satellites_views_manager.h"

namespace kav::ui::screen::linkPanel {

using namespace engine;
using services::earthIconManager::EarthIconManager;
using services::earthIconManager::EarthIconType;
using services::staticMarkers::StaticMarkersService;
using DisplayMode = StaticMarkersService::SatelliteDisplayMode;
using ui::utils::AnimationUtils;

namespace {

// A missing name becomes UNKNOWN_DATA, which capitals leave unchanged.
std::string inCapitals(const model::OptionalText& name) {
    return core::toUpper(name.value_or(LinkResultPanel::UNKNOWN_DATA));
}

}  // namespace

void LinkResultPanel::describe(tarvo::Description<LinkResultPanel>& type) {
    type.autoInject(&LinkResultPanel::_locationFocuser, "_locationFocuser");
    type.injectionMethod(&LinkResultPanel::setup, "staticMarkersService", "earthIconManager", "selectionService");
}

void LinkResultPanel::setup(std::shared_ptr<StaticMarkersService> staticMarkersService,
                            std::shared_ptr<EarthIconManager> earthIconManager,
                            std::shared_ptr<services::selectionService::SelectionService> selectionService) {
    _staticMarkersService = std::move(staticMarkersService);
    _earthIconManager = std::move(earthIconManager);
    _selectionService = std::move(selectionService);

    auto& ticked = _selectionService->selectedFootprints();
    // Ticking the footprint shown puts the visitor's view in place of this one's.
    ticked.selectedFootprintAdded.add(this, [this](const model::FootprintInfoPtr& footprint) {
        // From here on the next link and Hide leave the view alone, since showFootprint deletes
        // only a view the panel owns.
        if (footprint == _shownFootprint) _ownsShownFootprint = false;
    });
    // The globe, which hears it first, has just taken away the view that the link was showing.
    ticked.selectedFootprintRemoved.add(this, [this](const model::FootprintInfoPtr& footprint) {
        // The link still needs this footprint, so it is loaded again, now as the panel's own.
        if (footprint == _shownFootprint && !_ownsShownFootprint) loadShownFootprint();
    });
}

void LinkResultPanel::SetResults(GeoCodingResultPtr source, GeoCodingResultPtr destination,
                                 std::vector<model::Path> paths) {
    _paths = std::move(paths);
    _source = std::move(source);
    _destination = std::move(destination);
    // Has to follow the storing of the paths, whose number goes into the text: three paths give "1
    // of 3".
    setIndex(0);
    for (const auto& part : {_sourceItem, _sourceLink}) part->setActive(_source != nullptr);
    for (const auto& part : {_navigation, _navigationButtons}) part->setActive(_paths.size() > 1);
    ShowCurrentPath();
}

void LinkResultPanel::setIndex(int index) {
    // Counts from 0 and must lie within the paths, since currentPath throws for an index outside
    // them.
    _index = index;
    countText->setText(fmt::format("{} of {}", index + 1, _paths.size()));
}

void LinkResultPanel::Show() {
    // Only the first Show after a Hide records the visitor's settings. A repeated call would
    // otherwise record the hidden teleports and 3D mode set below as if the visitor had chosen
    // them.
    if (!std::exchange(_isOpened, true)) {
        _teleportsWereVisible = _staticMarkersService->areTeleportsVisible();
        _wasFlat = _staticMarkersService->satelliteDisplayMode() == DisplayMode::SATELLITES_2D;
    }
    // Must be active before ShowCurrentPath, which otherwise stops after the card.
    orbitalLink3D->object().setActive(true);
    _staticMarkersService->setTeleportsVisibility(false);
    _staticMarkersService->setSatelliteDisplayMode(DisplayMode::SATELLITES_3D);
    ShowCurrentPath();
}

void LinkResultPanel::Hide() {
    // Without a Show before it, Hide still clears the globe items but gives no settings back, as
    // none were recorded.
    const bool wasOpened = std::exchange(_isOpened, false);
    showFootprint(nullptr);
    showTeleport(nullptr);
    highlight(nullptr);
    orbitalLink3D->object().setActive(false);
    if (wasOpened) giveBackTheGlobe();
}

void LinkResultPanel::giveBackTheGlobe() const {
    // Each setting is put back only if it still stands as Show left it. A visitor who has since
    // left the 3D mode, for instance, keeps the new mode.
    if (_teleportsWereVisible && !_staticMarkersService->areTeleportsVisible())
        _staticMarkersService->setTeleportsVisibility(true);
    if (_wasFlat && _staticMarkersService->satelliteDisplayMode() == DisplayMode::SATELLITES_3D)
        _staticMarkersService->setSatelliteDisplayMode(DisplayMode::SATELLITES_2D);
}

void LinkResultPanel::ShowCurrentPath() {
    const model::Path& path = currentPath();
    fillCard(path);
    if (!orbitalLink3D->object().activeSelf()) return;

    orbitalLink3D->Build(path.Teleport()->coordinate(), path.DestinationCoordinate(), path.Satellite()->longitude());
    showTeleport(path.Teleport());
    showFootprint(path.Footprint());
    highlight(path.Satellite());
    focusSatellite();
}

void LinkResultPanel::fillCard(const model::Path& path) const {
    // Without a source this writes UNKNOWN_DATA into an item that SetResults has hidden. The
    // destination is read without a test, so it must not be null.
    sourceName->setText(inCapitals(_source ? _source->name() : std::nullopt));
    teleportName->setText(inCapitals(path.Teleport()->name));
    teleportFeaturesText->setText(GetTextFromSatelliteFeature(path.Footprint()->feature));
    satelliteName->setText(inCapitals(path.Satellite()->name));
    satellitePositionText->setText(path.Satellite()->formatCompleteOrbitalPosition());
    destinationName->setText(inCapitals(_destination->name()));
    footprintName->setText(path.Footprint()->title.value_or(UNKNOWN_DATA));
}

// An absent or unlisted feature gives an empty text, without the tick.
std::string LinkResultPanel::GetTextFromSatelliteFeature(const model::OptionalText& feature) {
    const std::string tick = "<color=#00ABD6>✓</color> ";
    if (feature == "video") return tick + "Video support";
    if (feature == "ip") return tick + "Data support";
    if (feature == "video_and_ip") return tick + "Video and Data support";
    return {};
}

void LinkResultPanel::showTeleport(const model::TeleportPtr& teleport) {
    // A teleport without a name still gets an id, so an empty optional means that no icon is
    // shown.
    const model::OptionalText id = teleport ? teleport->name.value_or("") : model::OptionalText();
    // Neighbouring links through the same teleport name keep the icon, and hiding twice removes
    // nothing twice.
    if (id == _shownTeleportIcon) return;
    if (_shownTeleportIcon) _earthIconManager->removeIcon(*_shownTeleportIcon, EarthIconType::TELEPORT);
    _shownTeleportIcon = id;
    if (id)
        _earthIconManager->addIcon(*id, teleport->coordinate(), EarthIconType::TELEPORT, id, teleport,
                                   TELEPORT_ICON_SCALE);
}

void LinkResultPanel::showFootprint(const model::FootprintInfoPtr& footprint) {
    // Links that share a footprint keep its view, so stepping between them starts no new load.
    if (footprint == _shownFootprint) return;
    if (_shownFootprint && _ownsShownFootprint) _footprintsManager->deleteFootprint(_shownFootprint);
    _shownFootprint = footprint;
    _ownsShownFootprint = false;
    // Stops waiting for the footprint just replaced; its late answer no longer counts, as the
    // callback in loadShownFootprint checks.
    taskRunning = false;
    // One that the visitor ticked is on the globe already, and theirs to take away.
    if (footprint && !_selectionService->selectedFootprints().isSelected(footprint)) loadShownFootprint();
}

void LinkResultPanel::loadShownFootprint() {
    _ownsShownFootprint = true;
    taskRunning = true;
    // Remembers the footprint this load is for. If A is still loading when B takes its place, A's
    // answer finds another footprint shown and leaves the flag raised for B. Failure unblocks too,
    // or a failed load would stop all further steps.
    const auto unblock = [this, footprint = _shownFootprint] { taskRunning &= footprint != _shownFootprint; };
    const auto loading = _footprintsManager->createFootprint(_shownFootprint, false);
    loading->success.add(this, unblock);
    loading->failure.add(this, unblock);
}

void LinkResultPanel::highlight(const model::SatellitePtr& satellite) {
    if (_highlightedSatellite) _worldSatellitesViewsManager->UnhighlightSatellite(_highlightedSatellite);
    _highlightedSatellite = satellite;
    if (satellite) _worldSatellitesViewsManager->HighlightSatellite(satellite);
}

void LinkResultPanel::step(int direction) {
    if (animating || taskRunning) return;
    animating = true;
    const int count = static_cast<int>(_paths.size());
    // Adding the count keeps the sum from going negative, so the steps wrap: of three links, -1
    // from index 0 gives (0 + 3 - 1) % 3 = 2, and +1 from index 2 gives 0.
    setIndex((_index + count + direction) % count);

    const auto layouts = AnimationUtils::DisableLayouts(linkPanel->object());
    // For a card 400 wide, the next link slides it to -400, sets it at +400 and brings it back to
    // 0; the previous link mirrors this.
    const float travel = static_cast<float>(direction) * linkPanel->width();
    const auto slideTo = [this](float x) {
        return tweenLocalX(*linkPanel, x, TRANSITION_DURATION).setEase(Ease::InOutQuad);
    };
    sequence(*this)
        .append(slideTo(-travel).onComplete([this, travel] {
            // The content changes here, while the card is a full width away from its resting
            // place.
            linkPanel->setLocalPosition({travel, linkPanel->localPosition().y, 0});
            ShowCurrentPath();
        }))
        .append(slideTo(0))
        .onComplete([this, layouts] {
            AnimationUtils::RestoreLayouts(layouts);
            animating = false;
            // Hide does not stop the slide, so the camera is moved only if the panel is still open
            // at its end.
            if (_isOpened) focusSatellite();
        });
}

void LinkResultPanel::focusSource() {
    if (!_source) return;
    _locationFocuser->centerOnLocation(_source->coordinate(), true);
    moveFocusTo(*_sourceFocusPoint);
}

void LinkResultPanel::focusTeleport() {
    _locationFocuser->centerOnLocation(currentPath().Teleport()->coordinate(), false);
    moveFocusTo(*_teleportFocusPoint);
}

void LinkResultPanel::focusSatellite() {
    const model::Path& path = currentPath();
    const float up = path.Teleport()->latitude;
    const float down = path.DestinationCoordinate().latitude;
    // The view leans towards a hemisphere only when both ends lie in it: latitudes 48 and 10 give
    // 8, -30 and -5 give -8, while 48 and -20, or an end on the equator, give 0.
    const float hemisphere = up > 0 && down > 0 ? 1.f : up < 0 && down < 0 ? -1.f : 0.f;
    _transitionCameraController->startTransition(
        {path.Satellite()->longitude(), hemisphere * SATELLITE_FOCUS_VIEW_LATITUDE}, 0);
    moveFocusTo(*_satelliteFocusPoint);
}

void LinkResultPanel::focusDestination() {
    _locationFocuser->centerOnLocation(_destination->coordinate(), true);
    moveFocusTo(*_destinationFocusPoint);
}

void LinkResultPanel::moveFocusTo(const Transform& point) {
    // The point is looked up at every step, since the card may still be growing beneath it.
    const Vector3 start = _focus->localPosition();
    // Two moves at once would both write the marker's position. The new one starts from wherever
    // the old one had brought it.
    _focusMove.kill();
    _focusPoint = point;
    // OutBack takes the share briefly above 1, so the marker overshoots its point and comes back.
    _focusMove = tweenFloat(*this, 0, 1, FOCUS_TRANSITION_DURATION, [this, start](float share) {
                     _focus->setLocalPosition(start + (restingPlaceOfFocus() - start) * share);
                 }).setEase(Ease::OutBack);
}

Vector3 LinkResultPanel::restingPlaceOfFocus() const {
    // The point may sit under another parent, so its world position is turned into the local space
    // in which the marker is placed.
    return _focus->object().parent()->transform().inverseTransformPoint(_focusPoint->position());
}

void LinkResultPanel::onAfterLayout() {
    // Keeps the marker on its point when the layout shifts the card. A running move looks the
    // point up by itself, and before the first focus there is no point to follow.
    if (_focusPoint && !_focusMove.isActive() && !animating) _focus->setLocalPosition(restingPlaceOfFocus());
}

}  // namespace kav::ui::screen::linkPanel
