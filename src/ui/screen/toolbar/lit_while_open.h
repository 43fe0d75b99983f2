#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace kav::ui::screen::toolbar {

/// Fades an image in while the toolbar above its object has a certain panel open.
class LitWhileOpen final : public engine::Component {
public:
    LitWhileOpen(PanelId panelId, engine::Image& light) : _panelId(panelId), _light(light) {}

private:
    void onCreated() override;
    void follow(const ToolPanel* opening);

    PanelId _panelId;
    engine::Handle<engine::Image> _light;
    engine::Tween _fade;
};

}  // namespace kav::ui::screen::toolbar
