#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "services/fwd.h"
#include "services/panels/panels_service.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace kav::ui::animations {
class PanelAnimationController;
}

namespace kav::ui::screen::officePanel {

struct SitePopupValues {
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<animations::PanelAnimationController> _panelAnimationController;
};

/// What the popups of offices and teleports share. Selecting a site opens the popup's panel id in the panels service,
/// and the popup shows for as long as that stays the open one.
class SitePopup : public engine::Component, protected SitePopupValues {
protected:
    SitePopup(services::panels::PanelId panelId, SitePopupValues values)
        : SitePopupValues(std::move(values)), _panelId(panelId) {}

    void follow(std::shared_ptr<services::panels::PanelsService> panelsService);
    void onSelectionChanged(bool hadSite, bool hasSite) const;

private:
    /// Active again, and about to unfold.
    virtual void onShowing() {}
    /// About to fold.
    virtual void onHiding() {}

    void show();
    void hide();

    services::panels::PanelId _panelId;
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    engine::Sequence _sequence;
};

}  // namespace kav::ui::screen::officePanel
