#pragma once

#include "engine/scene/component.h"
#include "services/panels/panels_service.h"

namespace kav::ui::screen::toolbar {

using services::panels::PanelId;

/// Says which panel the button on its object stands for.
class ToolbarButton final : public engine::Component {
public:
    explicit ToolbarButton(PanelId panelId) : _panelId(panelId) {}

    core::Event<PanelId> buttonClicked;

    PanelId panelId() const { return _panelId; }

private:
    void onCreated() override;

    PanelId _panelId;
};

}  // namespace kav::ui::screen::toolbar
