/*
 * Answers a long press on the globe by searching for the place under it. The press is dropped
 * while a panel other than the search panel is visible, or when it yields no coordinate. Otherwise
 * the coordinate, written out as text, is given to the search panel, which is then opened.
 */
#include "ui/screen/search/earth_contextual_location_search_manager.h"

#include "ui/screen/search/search_panel.h"
#include "ui/screen/toolbar/tool_panel_proxy.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/gestures/gesture_provider.h"

namespace kav::ui::screen::searchPanel {

using namespace view::orbitalPage::camera;

void EarthContextualLocationSearchManager::describe(tarvo::Description<EarthContextualLocationSearchManager>& type) {
    type.injectionMethod(&EarthContextualLocationSearchManager::setup, "cameraPositionController", "panelsService",
                         "gestureProvider");
}

void EarthContextualLocationSearchManager::setup(CameraPositionController& cameraPositionController,
                                                 std::shared_ptr<services::panels::PanelsService> panelsService,
                                                 GestureProvider& gestureProvider) {
    _cameraPositionController = cameraPositionController;
    _panelsService = std::move(panelsService);
    // Subscribed last, when both members that the handler uses are already stored.
    gestureProvider.longPressed.add(this, &EarthContextualLocationSearchManager::gestureProvider_onLongPressed);
}

void EarthContextualLocationSearchManager::gestureProvider_onLongPressed(engine::Vector2 screenPosition) {
    const PanelId visible = _panelsService->visiblePanel();
    // With the search panel already visible, a new press replaces its search: setLocationSearch
    // searches at once if the opening has finished, and otherwise keeps the text until it has.
    if (visible != PanelId::NONE && visible != PanelId::SEARCH) return;
    const auto coordinate = _cameraPositionController->getHitCoordinate(screenPosition);
    if (!coordinate) return;

    // Told first, so that the panel opens without starting an edition.
    core::required(dynamic_cast<SearchPanel*>(_searchPanelProxy->getDelegate()), "The search panel")
        .setLocationSearch(coordinate->toReadableString());
    _panelsService->openPanel(PanelId::SEARCH);
}

}  // namespace kav::ui::screen::searchPanel
