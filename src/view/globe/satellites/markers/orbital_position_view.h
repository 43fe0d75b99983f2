#pragma once

#include "core/event.h"
#include "engine/scene/component.h"
#include "model/fwd.h"

namespace kav::ui::orbitalPage::satellites {

class OrbitalPositionViewPlacer;

/// The marker of one orbital position, on the 3D arc or in the flat strip.
class OrbitalPositionView : public engine::Component {
public:
    core::Event<const model::SatellitePtr&> satelliteClicked;
    /// The user asks to select this view's position.
    core::Event<OrbitalPositionView&> orbitalPositionSelectionChanged;

    const model::OrbitalPositionPtr& orbitalPosition() const { return _orbitalPosition; }
    OrbitalPositionViewPlacer& viewPlacer() const { return *_viewPlacer; }

    virtual void setSelected(bool selected) = 0;
    virtual void unselectSatellite(const model::SatellitePtr& satellite) = 0;
    virtual void selectSatellite(const model::SatellitePtr& satellite) = 0;
    virtual void changeElementsAlpha(float alpha) = 0;
    /// The mark telling that one of the satellite's footprints is drawn on the globe.
    virtual void setFootprintVisibleDot(const model::SatellitePtr& satellite, bool active) = 0;

protected:
    /// Throws NullReferenceError unless the object has an OrbitalPositionViewPlacer.
    void show(model::OrbitalPositionPtr orbitalPosition, std::string objectName);

private:
    model::OrbitalPositionPtr _orbitalPosition;
    engine::Handle<OrbitalPositionViewPlacer> _viewPlacer;
};

}  // namespace kav::ui::orbitalPage::satellites
