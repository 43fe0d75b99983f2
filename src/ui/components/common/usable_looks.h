#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace kav::ui::utils {

/// Fades everything on its object, and lets pointers through, while the button there cannot be used.
class DimmedWhenDisabled final : public engine::Component {
public:
    DimmedWhenDisabled(engine::Button& button, engine::CanvasGroup& group) : _button(button), _group(group) {}

private:
    void onAfterLayout() override {
        _group->setAlpha(_button->interactable() ? 1 : 0.45f);
        _group->setBlocksRaycasts(_button->interactable());
    }

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::CanvasGroup> _group;
};

struct SolidWhenUsableValues {
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _ground;
    engine::Color _solid;
};

/// A solid ground that goes while the button there cannot be used, since dark lettering on a dim one would not read.
class SolidWhenUsable final : public engine::Component, private SolidWhenUsableValues {
public:
    using Values = SolidWhenUsableValues;
    explicit SolidWhenUsable(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override { _ground->setColor(_solid.withAlpha(_button->interactable() ? 1 : 0)); }
};

}  // namespace kav::ui::utils
