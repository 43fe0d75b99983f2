/*
 * Forwards a toolbar's calls to a panel that may be made later than the proxy. The panel is looked
 * up on demand and then kept, and its close requests are raised again as the proxy's own.
 */
#include "ui/screen/toolbar/tool_panel_proxy.h"

#include "ui/screen/toolbar/first_child_proxy.h"

namespace kav::ui::screen::utils {

using engine::Vector2;

void ToolPanelProxy::describe(tarvo::Description<ToolPanelProxy>& type) {
    type.injectionMethod(&ToolPanelProxy::setup, "context");
}

void ToolPanelProxy::setup(tarvo::TarvoContext& context) {
    if (ToolPanel* found = getDelegate()) context.InjectDependencies(found);
}

ToolPanel* ToolPanelProxy::getDelegate() {
    // The handle is empty until a panel is found, so each call searches again until then.
    // Subscribing in the same branch gives one subscription per panel found, however often this is
    // called.
    if (!_delegate) {
        _delegate = findOnFirstChild<ToolPanel>(object());
        if (_delegate) _delegate->closeRequested.add(this, &ToolPanelProxy::fireCloseEvent);
    }
    return _delegate.get();
}

ToolPanel& ToolPanelProxy::panel() {
    return core::required(getDelegate(), "The panel of a proxy");
}

void ToolPanelProxy::show(Vector2 animationStartPosition, bool useHorizontalLinks) {
    panel().show(animationStartPosition, useHorizontalLinks);
}

void ToolPanelProxy::adjustLine(Vector2 startPosition, bool useHorizontalLinks) {
    panel().adjustLine(startPosition, useHorizontalLinks);
}

void ToolPanelProxy::hide(bool immediate, Callback closeFinished) {
    panel().hide(immediate, std::move(closeFinished));
}

void ToolPanelProxy::awaitShow(bool awaited) {
    // Unlike show and hide, this tolerates a missing panel: the notice is dropped and not repeated
    // later.
    if (ToolPanel* made = getDelegate()) made->awaitShow(awaited);
}

}  // namespace kav::ui::screen::utils
