#pragma once

// Not used by the application; kept for a connector that a scene may draw between buttons.

#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace kav::ui::animations {

struct ButtonLinkControllerValues {
    engine::Handle<engine::SpriteRenderer> _startDot;
    engine::Handle<engine::SpriteRenderer> _endDot;
    engine::Handle<engine::SpriteRenderer> _line;
    float _dotAppearanceDuration = 0.16f;
    float _lineScaleDuration = 0.2f;
    engine::Ease _lineEaseType = engine::Ease::InOutQuad;
};

/// A straight connector between two buttons, with a dot at each end.
class ButtonLinkController final : public engine::Component, private ButtonLinkControllerValues {
public:
    using Values = ButtonLinkControllerValues;
    explicit ButtonLinkController(Values values) : Values(std::move(values)) {}

    engine::Sequence openVertical(float x, float startY, float endY) { return open(false, {x, startY}, {x, endY}); }
    engine::Sequence openHorizontal(float startX, float endX, float y) { return open(true, {startX, y}, {endX, y}); }

    // These place it without animation.
    void adjustLineVertical(float x, float startY, float endY);
    void adjustLineHorizontal(float startX, float endX, float y) { place(true, {startX, y}, {endX, y}); }

    /// Retracts along the direction last opened, and then deactivates.
    engine::Sequence close();

private:
    engine::Sequence open(bool horizontal, engine::Vector2 start, engine::Vector2 end);
    void place(bool horizontal, engine::Vector2 start, engine::Vector2 end) const;
    engine::Tween scaleLine(float length, float duration) const;

    bool _isHorizontal = false;
};

}  // namespace kav::ui::animations
