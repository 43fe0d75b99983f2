#pragma once

#include "infrastructure/engine_utils/auto_template_loader.h"

namespace engine {
class Image;
}
namespace kav::ui {
class WhiteLineAngleController;
}
namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
}

namespace kav::ui::screen::utils {

using Murvane::Engine::Core::templates::AutoLoadingTemplate;
using Murvane::Engine::Core::templates::AutoLoadingTemplateParameters;

struct ToolPanelsAutoLoadingTemplateValues {
    engine::Handle<view::orbitalPage::camera::BlurToRenderTarget> blurToRenderTarget;
    engine::Handle<WhiteLineAngleController> whiteLine;
    engine::Handle<engine::Image> blueOverlay;
};

/// What the panels of the large layout share with the scene.
class ToolPanelsAutoLoadingTemplateParameters final : public AutoLoadingTemplateParameters,
                                                      public ToolPanelsAutoLoadingTemplateValues {
public:
    using Values = ToolPanelsAutoLoadingTemplateValues;
    explicit ToolPanelsAutoLoadingTemplateParameters(Values values) : Values(std::move(values)) {}
};

/// On the root of a panel of the large layout: hands it the scene's blur and connector line.
class ToolPanelAutoLoadingTemplate : public AutoLoadingTemplate {
public:
    /// Throws NullReferenceError unless they are ToolPanelsAutoLoadingTemplateParameters.
    void onInstantiated(AutoLoadingTemplateParameters* parameters) override;
};

}  // namespace kav::ui::screen::utils
