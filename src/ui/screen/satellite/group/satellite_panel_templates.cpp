/*
 * Passes objects of the scene to the components of a newly instantiated panel, and scales that
 * panel to the room it has. Each template casts the shared parameters with sceneOf() and hands the
 * handles on. SafeAreaPanelScaler uses its toolbar scaler when it is first enabled, so
 * onInstantiated() has to come before that.
 */
#include "ui/screen/satellite/group/satellite_panel_templates.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/satellite/group/selected_satellite_meta_panel.h"
#include "ui/screen/satellite/group/selected_satellite_panel_animation_controller.h"
#include "view/globe/camera/blurred_background_controller.h"

namespace kav::ui::screen::satellitePanel {

namespace {

const SatellitePanelsAutoTemplateParameters& sceneOf(AutoLoadingTemplateParameters* parameters) {
    return core::required(dynamic_cast<SatellitePanelsAutoTemplateParameters*>(parameters),
                          "The parameters of the satellite's panels");
}

}  // namespace

void SatellitePanelTemplate::onInstantiated(AutoLoadingTemplateParameters* parameters) {
    const auto& scene = sceneOf(parameters);
    object().get<SelectedSatellitePanelAnimationController>().setScreenOverlay(scene.backgroundOverlay);
    object().get<SelectedSatelliteMetaPanel>().setSubPanelProxies(scene.smallPanelProxy, scene.bigPanelProxy);
}

void SatelliteSubPanelTemplate::onInstantiated(AutoLoadingTemplateParameters* parameters) {
    const auto& scene = sceneOf(parameters);
    if (auto* background = object().findInChildren<view::orbitalPage::camera::BlurredBackgroundController>())
        background->setRenderTextureProvider(scene.blurToRenderTarget);
    if (auto* scaler = object().findInChildren<SafeAreaPanelScaler>())
        scaler->setToolbarModuleScaler(scene.toolbarModuleScaler);
}

void SafeAreaPanelScaler::onEnabled() {
    // Later enables keep the first scale, even if the area or the toolbar's scale has changed
    // since.
    if (_scaleDone) return;
    const float room = core::required(object().findInParents<PanelsSafeArea>(), "The panels' area").rect().height();
    // With a toolbar scale of 1 and a _maxHeight of 800, an area 600 high gives min(1, 0.75) =
    // 0.75, while one 1000 high gives min(1, 1.25) = 1.
    _uiModuleScaler->forceScale(std::min(_toolbarModuleScaler->moduleScale(), room / _maxHeight));
    _scaleDone = true;
}

}  // namespace kav::ui::screen::satellitePanel
