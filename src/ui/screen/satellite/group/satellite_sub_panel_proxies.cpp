/*
 * Forwards calls to a panel that the loader on the same object instantiates. getDelegate() looks
 * the panel up on demand and keeps it in _delegate, and the operations that need a panel go
 * through it. The two event accessors read _delegate as it stands, so a lookup must have succeeded
 * before anyone subscribes.
 */
#include "ui/screen/satellite/group/satellite_sub_panel_proxies.h"

#include "infrastructure/container/tarvo_context.h"
#include "infrastructure/engine_utils/auto_template_loader.h"
#include "ui/components/animations/panel_animation_controller.h"
#include "ui/screen/satellite/big/big_panel.h"
#include "ui/screen/satellite/small/satellite_small_panel.h"

namespace kav::ui::screen::satellitePanel {

using animations::PanelAnimationController;
using Murvane::Engine::Core::templates::AutoTemplateLoader;

template <class Panel>
void SubPanelProxyOf<Panel>::describe(tarvo::Description<SubPanelProxyOf>& type) {
    type.injectionMethod(&SubPanelProxyOf::setup, "context");
}

template <class Panel>
void SubPanelProxyOf<Panel>::setup(tarvo::TarvoContext& context) {
    // Passes the injection on to the panel. The lookup also fills _delegate, on which
    // closeRequested() and expandRequested() depend.
    if (Panel* panel = getDelegate()) context.InjectDependencies(panel);
}

template <class Panel>
Panel* SubPanelProxyOf<Panel>::getDelegate() {
    // A failed lookup is not remembered, so the next call tries again once the loader has an
    // instance.
    if (!_delegate)
        if (const engine::Component* instance = sceneObject().template get<AutoTemplateLoader>().getInstance())
            _delegate = instance->object().find<Panel>();
    return _delegate.get();
}

template <class Panel>
PanelAnimationController& SubPanelProxyOf<Panel>::animationController() {
    const engine::Component& panel = core::required(getDelegate(), "The panel of a proxy");
    return panel.object().get<PanelAnimationController>();
}

template <class Panel>
void SubPanelProxyOf<Panel>::setActive(bool active) {
    if (Panel* panel = getDelegate()) panel->object().setActive(active);
}

template <class Panel>
void SubPanelProxyOf<Panel>::setSatellite(const model::SatellitePtr& satellite) {
    if (Panel* panel = getDelegate()) panel->setSatellite(satellite);
}

template <class Panel>
core::Event<>& SubPanelProxyOf<Panel>::closeRequested() {
    return _delegate ? _delegate->closeRequested : _neverRaised;
}

// These match the extern template declarations in the header, so the bodies can stay here, where
// both panel types are complete.
template class SubPanelProxyOf<smallPanel::SatelliteSmallPanel>;
template class SubPanelProxyOf<BigPanel>;

core::Event<>& SatelliteSmallPanelProxy::expandRequested() {
    return _delegate ? _delegate->expandRequested : _neverRaised;
}

void SatelliteSmallPanelProxy::open() {
    if (auto* panel = getDelegate()) panel->open();
}

void SatelliteBigPanelProxy::setActive(bool active) {
    // The base call also tries to fill _delegate, which the check below relies on. The object is
    // thus already active when show() runs, and already inactive when hide() does.
    SubPanelProxyOf::setActive(active);
    if (!_delegate) return;
    if (active)
        _delegate->show();
    else
        _delegate->hide();
}

}  // namespace kav::ui::screen::satellitePanel
