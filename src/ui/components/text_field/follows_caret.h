#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace kav::ui::utils::components::textField {

/// Slides its object, the line of a text field, to the left as far as it takes to keep an active caret inside the
/// parent.
class FollowsCaret final : public engine::Component {
public:
    explicit FollowsCaret(engine::RectTransform& caret) : _caret(caret) {}

private:
    void onAfterLayout() override {
        const float overflow = _caret->object().activeSelf() ? _caret->offsetMax().x - rect().width() : 0;
        rect().setAnchoredPosition({-std::max(overflow, 0.f), 0});
    }

    engine::Handle<engine::RectTransform> _caret;
};

}  // namespace kav::ui::utils::components::textField
