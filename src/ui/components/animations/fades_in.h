#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace kav::ui::animations {

/// Fades its group in each time it is enabled: for what is there at once while a panel is still sliding in.
class FadesIn final : public engine::Component {
public:
    explicit FadesIn(engine::CanvasGroup& group) : _group(group) {}

private:
    void onEnabled() override {
        constexpr float DURATION = 0.3f;
        _fade.kill();
        _group->setAlpha(0);
        _fade = engine::tweenAlpha(*_group, 1, DURATION).setEase(engine::Ease::InOutQuad);
    }

    engine::Handle<engine::CanvasGroup> _group;
    engine::Tween _fade;
};

}  // namespace kav::ui::animations
