#pragma once

#include "infrastructure/container/description.h"
#include "services/panels/panels_service.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui {
class WhiteLineAngleController;
}
namespace kav::ui::orbitalPage {
class EarthIconViewManager;
}
namespace kav::ui::orbitalPage::icons {
class OfficeEarthIcon;
class SiteEarthIcon;
class TeleportEarthIcon;
}  // namespace kav::ui::orbitalPage::icons
namespace kav::view::orbitalPage::camera {
class TransitionCameraController;
}

namespace kav::services::earthIconManager {

struct DefaultEarthIconAttachedPanelsServiceValues {
    /// Optional. Its parent's origin is the centre of the screen.
    engine::Handle<ui::WhiteLineAngleController> _whiteLineAngleController;
    // The line ends at the pivot of one of these.
    engine::Handle<engine::RectTransform> _officePanel;
    engine::Handle<engine::RectTransform> _teleportPanel;
    engine::Handle<view::orbitalPage::camera::TransitionCameraController> _transitionCameraController;
    engine::Handle<ui::orbitalPage::EarthIconViewManager> _earthIconViewManager;
    float _zoomLevel = 0;
    // The degrees by which the camera looks past the site, which leaves room for its panel.
    float _latitudeOffset = 0;
    float _longitudeOffset = 0;
};

/// Marks the selected site's icon, flies the camera to it and joins it to its panel by a line. Opening an unrelated
/// panel clears the selection. Each screen layout has one, on its canvas.
class DefaultEarthIconAttachedPanelsService final : public engine::Component,
                                                    public EarthIconAttachedPanelsService,
                                                    private DefaultEarthIconAttachedPanelsServiceValues {
public:
    using Values = DefaultEarthIconAttachedPanelsServiceValues;
    explicit DefaultEarthIconAttachedPanelsService(Values values) : Values(std::move(values)) {}
    static void describe(tarvo::Description<DefaultEarthIconAttachedPanelsService>& type);

    void setup(panels::PanelsService& panelsService);

    model::OfficePtr selectedOffice() const override { return _office.site; }
    model::TeleportPtr selectedTeleport() const override { return _teleport.site; }
    void selectOffice(model::OfficePtr office) override;
    void selectTeleport(model::TeleportPtr teleport) override;
    void deselectAll() override;

    /// Null when the site has no icon on the globe.
    ui::orbitalPage::icons::OfficeEarthIcon* findOfficeIcon(const model::OfficePtr& office) const;
    ui::orbitalPage::icons::TeleportEarthIcon* findTeleportIcon(const model::TeleportPtr& teleport) const;

private:
    using SiteEarthIcon = ui::orbitalPage::icons::SiteEarthIcon;

    template <class Site>
    struct Selection {
        std::shared_ptr<Site> site;
        engine::Handle<SiteEarthIcon> markedIcon;

        /// Null also once the pool has handed the icon to another site.
        SiteEarthIcon* icon() const;
    };

    void onAfterLayout() override;
    void panelsService_onOpenPanelChanged(panels::PanelId previousPanel, panels::PanelId newPanel);
    void startWhiteLineAnimation(bool opening) const;
    /// Returns the site that was selected before.
    template <class Site>
    std::shared_ptr<Site> select(Selection<Site>& selection, const std::shared_ptr<Site>& site, SiteEarthIcon* icon);

    Selection<model::Office> _office;
    Selection<model::Teleport> _teleport;
    engine::Handle<engine::Transform> _canvasTransform;
};

}  // namespace kav::services::earthIconManager
