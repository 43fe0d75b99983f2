#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "view/globe/satellites/markers/orbital_position_view.h"

namespace kav::ui::orbitalPage::satellites {

class SatelliteGroupBackgroundController;
class SatelliteIcon;

struct SingleSatelliteOPViewValues {
    engine::Template<SatelliteIcon> _iconTemplate;
};

/// A position with one satellite, after which its object is named.
class SingleSatelliteOPView final : public OrbitalPositionView, private SingleSatelliteOPViewValues {
public:
    using Values = SingleSatelliteOPViewValues;
    explicit SingleSatelliteOPView(Values values) : Values(std::move(values)) {}

    void setup(const model::OrbitalPositionPtr& orbitalPosition);

    void setSelected(bool selected) override;
    void unselectSatellite(const model::SatellitePtr&) override { setSelected(false); }
    void selectSatellite(const model::SatellitePtr&) override { setSelected(true); }
    void changeElementsAlpha(float alpha) override;
    void setFootprintVisibleDot(const model::SatellitePtr& satellite, bool active) override;

private:
    void icon_onIconClicked();

    engine::Handle<SatelliteIcon> _icon;
    model::SatellitePtr _satellite;
};

struct MultipleSatellitesOPViewValues {
    engine::Handle<SatelliteGroupBackgroundController> _openBackground;
    engine::Handle<SatelliteIcon> _groupIcon;
    engine::Template<SatelliteIcon> _individualSatelliteIconTemplate;
    /// What the satellites' icons are put in; without one, the view's own object.
    engine::Handle<engine::SceneObject> _column;
};

/// A position with several satellites, after which its object is named: one icon that opens, while the position is
/// selected, into a column of them. The object carries a SatelliteGroupOpener too.
class MultipleSatellitesOPView final : public OrbitalPositionView, private MultipleSatellitesOPViewValues {
public:
    using Values = MultipleSatellitesOPViewValues;
    explicit MultipleSatellitesOPView(Values values) : Values(std::move(values)) {}

    /// The border is for the object's GroupViewPositionClamper, if it has one.
    void setup(const model::OrbitalPositionPtr& orbitalPosition, float verticalBorderSize);

    void setSelected(bool selected) override { setOpenState(selected); }
    void unselectSatellite(const model::SatellitePtr&) override { setOpenState(false); }
    void selectSatellite(const model::SatellitePtr& satellite) override;
    void changeElementsAlpha(float alpha) override;
    void setFootprintVisibleDot(const model::SatellitePtr& satellite, bool active) override;
    void setOpenState(bool open);

private:
    void createSatelliteIcons();
    size_t indexOf(const model::SatellitePtr& satellite) const;

    bool _open = false;
    // Both in the position's order. The icons are made at the first opening.
    std::vector<engine::Handle<SatelliteIcon>> _satelliteIcons;
    std::vector<bool> _satelliteHasFootprintVisible;
};

}  // namespace kav::ui::orbitalPage::satellites
