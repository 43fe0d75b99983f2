#pragma once

#include "infrastructure/engine_utils/auto_template_loader.h"

namespace engine {
class Graphic;
}
namespace kav::ui::utils {
class UIModuleScaler;
}
namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
}

namespace kav::ui::screen::satellitePanel {

using Murvane::Engine::Core::templates::AutoLoadingTemplate;
using Murvane::Engine::Core::templates::AutoLoadingTemplateParameters;

class SatelliteBigPanelProxy;
class SatelliteSmallPanelProxy;

struct SatellitePanelsAutoTemplateValues {
    engine::Handle<view::orbitalPage::camera::BlurToRenderTarget> blurToRenderTarget;
    engine::Handle<engine::Graphic> backgroundOverlay;
    engine::Handle<SatelliteSmallPanelProxy> smallPanelProxy;
    engine::Handle<SatelliteBigPanelProxy> bigPanelProxy;
    engine::Handle<ui::utils::UIModuleScaler> toolbarModuleScaler;
};

/// What the selected satellite's group and panels share with the scene. Their templates throw NullReferenceError when
/// they are given anything else.
class SatellitePanelsAutoTemplateParameters final : public AutoLoadingTemplateParameters,
                                                    public SatellitePanelsAutoTemplateValues {
public:
    using Values = SatellitePanelsAutoTemplateValues;
    explicit SatellitePanelsAutoTemplateParameters(Values values) : Values(std::move(values)) {}
};

/// On the root of the group: hands it the overlay and the two proxies.
class SatellitePanelTemplate final : public AutoLoadingTemplate {
public:
    void onInstantiated(AutoLoadingTemplateParameters* parameters) override;
};

/// On the root of the small and of the big panel: hands it the blur and the toolbar's scaler.
class SatelliteSubPanelTemplate final : public AutoLoadingTemplate {
public:
    void onInstantiated(AutoLoadingTemplateParameters* parameters) override;
};

struct SafeAreaPanelScalerValues {
    float _maxHeight = 0;  ///< The most that the panel needs, unscaled.
    engine::Handle<ui::utils::UIModuleScaler> _uiModuleScaler;
};

/// Gives a panel the toolbar's scale, or less where it would not fit the PanelsSafeArea; once, when it first shows.
class SafeAreaPanelScaler final : public engine::Component, private SafeAreaPanelScalerValues {
public:
    using Values = SafeAreaPanelScalerValues;
    explicit SafeAreaPanelScaler(Values values) : Values(std::move(values)) {}

    void setToolbarModuleScaler(engine::Handle<ui::utils::UIModuleScaler> scaler) {
        _toolbarModuleScaler = std::move(scaler);
    }

private:
    void onEnabled() override;

    engine::Handle<ui::utils::UIModuleScaler> _toolbarModuleScaler;
    bool _scaleDone = false;
};

}  // namespace kav::ui::screen::satellitePanel
