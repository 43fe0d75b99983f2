#pragma once

#include "engine/geometry/math.h"
#include "ui/screen/toolbar/tool_panel_auto_loading_template.h"

namespace kav::ui::screen::toolbar {
class MobileToolbarPanel;
}
namespace kav::ui::screen::mobileLeftPanels {
class LeftPanelsManager;
class MobileLeftToolbar;
}  // namespace kav::ui::screen::mobileLeftPanels

/// What stands on the roots of the phone's panels, to join them to the scene once they are loaded.
namespace kav::ui::screen::utils {

struct MobileToolPanelsAutoLoadingTemplateValues {
    engine::Handle<engine::Image> blueOverlay;
    engine::Handle<toolbar::MobileToolbarPanel> toolbarPanel;
    engine::Handle<mobileLeftPanels::MobileLeftToolbar> leftToolbar;
    engine::Handle<mobileLeftPanels::LeftPanelsManager> leftPanelsManager;
};

class MobileToolPanelsAutoLoadingTemplateParameters final : public AutoLoadingTemplateParameters,
                                                            public MobileToolPanelsAutoLoadingTemplateValues {
public:
    using Values = MobileToolPanelsAutoLoadingTemplateValues;
    explicit MobileToolPanelsAutoLoadingTemplateParameters(Values values = {}) : Values(std::move(values)) {}
};

/// Tells the panel's animation which toolbar it stops beside, and lets a panel anchored to the bottom reach it.
class MobilePanelAutoLoadingTemplate : public AutoLoadingTemplate {
public:
    /// Throws NullReferenceError unless they are MobileToolPanelsAutoLoadingTemplateParameters.
    void onInstantiated(AutoLoadingTemplateParameters* parameters) override;

protected:
    /// Empty until `onInstantiated`.
    engine::Handle<MobileToolPanelsAutoLoadingTemplateParameters> _parameters;
};

// These panels need no more than that.
class MobileSatelliteFootprintAutoLoadingTemplate final : public MobilePanelAutoLoadingTemplate {};
class MobileSatelliteFootprints2DAutoLoadingtemplate final : public MobilePanelAutoLoadingTemplate {};
class MobileSatelliteDetailAutoLoadingtemplate final : public MobilePanelAutoLoadingTemplate {};
class MobileOfficeAutoLoadingTemplate final : public MobilePanelAutoLoadingTemplate {};

/// Whenever it is enabled, scales its panel to a share of the screen's width and hangs it from the title bar down to
/// the bottom of the screen. The panel's pivot is its upper left corner.
class MobileTeleportAutoLoadingTemplate final : public MobilePanelAutoLoadingTemplate {
public:
    explicit MobileTeleportAutoLoadingTemplate(float maxWidthPercent = 100) : _maxWidthPercent(maxWidthPercent) {}

    /// Takes effect at once on a panel that shows.
    void setMaxWidthPercent(float percent);

private:
    void onEnabled() override;

    float _maxWidthPercent;
};

struct MobileAboutUsAutoLoadingTemplateValues {
    engine::Handle<engine::RectTransform> _background;
    engine::Handle<engine::RectTransform> _content;      ///< Has a UIModuleScaler.
    engine::Handle<engine::RectTransform> _closeButton;  ///< Anchored to the top of the panel.
};

/// Has the about panel, centred on its edge, fill the screen beside the toolbar, with its content as large as fits.
/// That is done when it first shows, and again only for a screen of another size.
class MobileAboutUsAutoLoadingTemplate final : public MobilePanelAutoLoadingTemplate,
                                               private MobileAboutUsAutoLoadingTemplateValues {
public:
    using Values = MobileAboutUsAutoLoadingTemplateValues;
    explicit MobileAboutUsAutoLoadingTemplate(Values values) : Values(std::move(values)) {}

private:
    void onEnabled() override { place(); }
    void onAfterLayout() override { place(); }
    void place();

    engine::Vector2 _placedFor{0};
    float _closeButtonShift = 0;
};

}  // namespace kav::ui::screen::utils
