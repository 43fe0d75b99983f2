#pragma once

#include "core/event.h"
#include "infrastructure/container/description.h"
#include "model/fwd.h"

namespace tarvo {
class TarvoContext;
}
namespace kav::ui::animations {
class PanelAnimationController;
}

namespace kav::ui::screen::satellitePanel {

class BigPanel;
namespace smallPanel {
class SatelliteSmallPanel;
}

/// Stands in the scene for a panel of the selected satellite, which the AutoTemplateLoader on its object makes.
class SatelliteSubPanelProxy : public engine::Component {
public:
    /// Throws NullReferenceError when the template yields no panel; the other operations then do nothing.
    virtual animations::PanelAnimationController& animationController() = 0;
    engine::SceneObject& sceneObject() const { return object(); }
    virtual void setActive(bool active) = 0;
};

/// What the two proxies have in common.
template <class Panel>
class SubPanelProxyOf : public SatelliteSubPanelProxy {
public:
    static void describe(tarvo::Description<SubPanelProxyOf>& type);
    void setup(tarvo::TarvoContext& context);

    animations::PanelAnimationController& animationController() override;
    void setActive(bool active) override;
    void setSatellite(const model::SatellitePtr& satellite);

    /// The panel's own. Whoever listens before the panel has been found never hears anything.
    core::Event<>& closeRequested();

protected:
    Panel* getDelegate();

    engine::Handle<Panel> _delegate;
    core::Event<> _neverRaised;
};

extern template class SubPanelProxyOf<smallPanel::SatelliteSmallPanel>;
extern template class SubPanelProxyOf<BigPanel>;

class SatelliteSmallPanelProxy final : public SubPanelProxyOf<smallPanel::SatelliteSmallPanel> {
public:
    core::Event<>& expandRequested();
    void open();
};

class SatelliteBigPanelProxy final : public SubPanelProxyOf<BigPanel> {
public:
    void setActive(bool active) override;
};

}  // namespace kav::ui::screen::satellitePanel
