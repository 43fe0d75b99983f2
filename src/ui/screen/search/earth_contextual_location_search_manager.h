/*
 * Declares the component that links long presses on the globe to the search panel, which it
 * reaches through a proxy instead of holding it directly.
 */
#pragma once

#include "engine/geometry/math.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::ui::screen::utils {
class ToolPanelProxy;
}
namespace kav::view::orbitalPage::camera {
class CameraPositionController;
class GestureProvider;
}  // namespace kav::view::orbitalPage::camera

namespace kav::ui::screen::searchPanel {

/// Opens the search panel on the place under a long press, unless another panel is open.
class EarthContextualLocationSearchManager final : public engine::Component {
public:
    explicit EarthContextualLocationSearchManager(engine::Handle<utils::ToolPanelProxy> searchPanelProxy)
        : _searchPanelProxy(std::move(searchPanelProxy)) {}

    static void describe(tarvo::Description<EarthContextualLocationSearchManager>& type);
    // Subscribes to the gestures, so it is meant to run once; a press is handled only after it.
    void setup(view::orbitalPage::camera::CameraPositionController& cameraPositionController,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               view::orbitalPage::camera::GestureProvider& gestureProvider);

private:
    void gestureProvider_onLongPressed(engine::Vector2 screenPosition);

    // Its delegate is fetched anew at each accepted press, and has to be a SearchPanel by then.
    engine::Handle<utils::ToolPanelProxy> _searchPanelProxy;
    engine::Handle<view::orbitalPage::camera::CameraPositionController> _cameraPositionController;
    // Asked first which panel is visible, and in the end told to open the search.
    std::shared_ptr<services::panels::PanelsService> _panelsService;
};

}  // namespace kav::ui::screen::searchPanel
