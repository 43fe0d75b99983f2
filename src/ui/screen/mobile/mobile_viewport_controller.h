#pragma once

#include <vector>

#include "engine/geometry/math.h"
#include "infrastructure/container/description.h"

namespace engine {
class Camera;
}
namespace kav::ui::screen::utils {
class ToolPanelProxy;
}

namespace kav::view::orbitalPage::camera {

struct MobileViewportControllerValues {
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Camera> _earthIconsCamera;
    engine::Handle<engine::Camera> _sceneUICamera;
    // What lies in these is placed from the centre of the screen, wherever their cameras draw.
    engine::Handle<engine::Transform> _eathIconsContainer;
    engine::Handle<engine::Transform> _worldSatellitesContainer;
    // The pivot of each proxy, and that of its panel, lies on the side that the panel comes from.
    std::vector<engine::Handle<ui::screen::utils::ToolPanelProxy>> _leftPanelProxies;
    std::vector<engine::Handle<ui::screen::utils::ToolPanelProxy>> _rightPanelProxies;
};

/// Keeps the globe in the gap that the phone's open panels leave, and widens the view so that it still fits there.
/// Its object is as wide as the screen.
class MobileViewportController final : public engine::Component, private MobileViewportControllerValues {
public:
    using Values = MobileViewportControllerValues;
    explicit MobileViewportController(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<MobileViewportController>& type);
    void setup();

private:
    void onAfterLayout() override;
    /// In pixels.
    void setUpCameras(float offset, float width);

    float _UIRefWidth = 720;
    float _referenceVFov = 0;
    std::vector<engine::Handle<engine::RectTransform>> _leftPanels;
    std::vector<engine::Handle<engine::RectTransform>> _rightPanels;
    engine::Vector2 _viewportSize{-1};  ///< What the field of view was worked out for.
};

}  // namespace kav::view::orbitalPage::camera
