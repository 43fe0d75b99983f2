#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kav::ui::utils::components::textField {

struct CaretValues {
    engine::Handle<engine::Image> _image;
    float _period = 0.5f;  ///< Seconds the bar stays on, then off.
    float _width = 2;
    engine::Handle<engine::RectTransform> _target;  ///< As wide as the text, and anchored as the caret is.
    engine::Handle<engine::Text> _text;
    float _spaceWidth = 0;  ///< For each space at the end of the text, where the target leaves those out.
};

/// The blinking bar after the last character of a text field.
class Caret final : public engine::Component, private CaretValues {
public:
    using Values = CaretValues;
    explicit Caret(Values values) : Values(std::move(values)) {}

private:
    void onAfterLayout() override;
    void measureTrailingSpaces();

    std::string _previousText;
    float _trailingSpaceWidth = 0;
};

}  // namespace kav::ui::utils::components::textField
