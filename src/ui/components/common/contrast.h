#pragma once

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace kav::ui::utils {

/// Has ink keep to its ground: it turns from the colour it had to `onGround` as the ground becomes opaque.
class Contrast final : public engine::Component {
public:
    Contrast(engine::Image& ground, engine::Graphic& ink, engine::Color onGround)
        : _ground(ground), _ink(ink), _offGround(ink.color()), _onGround(onGround) {}

private:
    void onAfterLayout() override {
        constexpr float FAINT = 0.25f;
        _ink->setColor(engine::lerp(_offGround, _onGround, engine::inverseLerp(FAINT, 1, _ground->color().a)));
    }

    engine::Handle<engine::Image> _ground;
    engine::Handle<engine::Graphic> _ink;
    engine::Color _offGround;
    engine::Color _onGround;
};

struct DarkOnSolidValues {
    engine::Handle<engine::Image> _ground;
    engine::Handle<engine::Image> _glyph;
    engine::Color _onSprite;  ///< While the ground shows a sprite.
    engine::Color _onSolid;   ///< While it has none, and so is solid.
};

/// Darkens an icon while the ground behind it is solid, which is to say without a sprite.
class DarkOnSolid final : public engine::Component, private DarkOnSolidValues {
public:
    using Values = DarkOnSolidValues;
    explicit DarkOnSolid(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override { _glyph->setColor(_ground->sprite() ? _onSprite : _onSolid); }
};

struct DarkOverFocusValues {
    engine::Handle<engine::Image> _glyph;
    engine::Handle<engine::Transform> _focus;  ///< The lit disc that passes beneath the glyph.
    engine::Color _over;                       ///< With the focus right beneath it.
    engine::Color _away;                       ///< With the focus `_reach` or more away.
    float _reach = 1;
};

/// Darkens a glyph as a lit disc passes beneath it.
class DarkOverFocus final : public engine::Component, private DarkOverFocusValues {
public:
    using Values = DarkOverFocusValues;
    explicit DarkOverFocus(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override {
        const float distance = glm::length(transform().inverseTransformPoint(_focus->position()));
        _glyph->setColor(engine::lerp(_over, _away, distance / _reach));
    }
};

}  // namespace kav::ui::utils
