#pragma once

#include "engine/tween/tween.h"
#include "services/fwd.h"
#include "services/panels/panels_service.h"
#include "ui/screen/satellite/group/satellite_sub_panel_proxies.h"
#include "ui/screen/toolbar/first_child_proxy.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace kav::ui::screen::satellitePanel {

class SelectedSatellitePanelAnimationController;

/// The satellite's name beside its icon.
class SelectedSatelliteIcon final : public engine::Component {
public:
    explicit SelectedSatelliteIcon(engine::Handle<engine::Text> nameLabel) : _nameLabel(std::move(nameLabel)) {}

    void setSatellite(const model::Satellite& satellite);

private:
    engine::Handle<engine::Text> _nameLabel;
};

struct SelectedSatelliteMetaPanelValues {
    engine::Handle<SelectedSatelliteIcon> _selectedSatelliteIcon;
    engine::Handle<SelectedSatellitePanelAnimationController> _animationController;
    engine::Handle<engine::CanvasGroup> _smallPanelLine;
    engine::Handle<engine::CanvasGroup> _bigPanelLine;
};

/// How the large layout presents the selected satellite: its icon, a line, and the small or the big panel.
/// It opens itself, as the panel SATELLITE, when a satellite is selected; closing it deselects.
class SelectedSatelliteMetaPanel final : public engine::Component, private SelectedSatelliteMetaPanelValues {
public:
    using Values = SelectedSatelliteMetaPanelValues;
    explicit SelectedSatelliteMetaPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<SelectedSatelliteMetaPanel>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::panels::PanelsService> panelsService);
    /// Before it is injected.
    void setSubPanelProxies(engine::Handle<SatelliteSmallPanelProxy> smallPanelProxy,
                            engine::Handle<SatelliteBigPanelProxy> bigPanelProxy);

    /// Also while it closes.
    bool isVisible() const { return object().activeSelf(); }
    /// With null, the panels keep what they show.
    void setSatellite(const model::SatellitePtr& satellite);
    void show();
    void hide();

private:
    void onSelectedSatelliteChanged(const model::SatellitePtr& satellite);
    void onOpenPanelChanged(services::panels::PanelId previousPanel, services::panels::PanelId newPanel);
    void onCloseRequested();
    void switchTo(SatelliteSubPanelProxy& panel, engine::CanvasGroup& line);
    void closeSelectedPanel() const;
    /// Fades that line in, if there is one, and any other out.
    void fadeLinesTo(const engine::CanvasGroup* shown);

    engine::Handle<SatelliteSmallPanelProxy> _smallPanel;
    engine::Handle<SatelliteBigPanelProxy> _bigPanel;
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    engine::Handle<SatelliteSubPanelProxy> _selectedPanel;
    model::SatellitePtr _currentSatellite;
    engine::Sequence _lineFades;
};

using SelectedSatelliteGroupProxy = screen::utils::FirstChildProxy<SelectedSatelliteMetaPanel>;

}  // namespace kav::ui::screen::satellitePanel
