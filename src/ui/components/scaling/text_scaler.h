#pragma once

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"

namespace kav::ui::utils {

struct TextScalerValues {
    bool _resolveScaleOnCreation = false;  ///< Follows the nearest module's scale on its first frame.
    bool _disable = false;
};

/// Undoes a module's scale on the text of its object and makes up for it with a larger font, so that the text keeps
/// its place and its visible size. It always starts from what it recorded first, so updates do not add up.
class TextScaler final : public engine::Component, private TextScalerValues {
public:
    using Values = TextScalerValues;
    explicit TextScaler(const Values& values = {}) : Values(values) {}

    /// The text's scaler, added when it has none.
    static TextScaler& of(const engine::Text& text);

    void init();
    void update(float scale);

private:
    struct Original {
        engine::Vector2 offsetMin;
        engine::Vector2 offsetMax;
        float fontSize;
        std::optional<engine::BestFit> bestFit;
    };

    void onFirstFrame() override;
    const Original& original();

    std::optional<Original> _original;
};

/// Asks a layout for the room that a counter-scaled text really takes.
class ScaledTextLayoutElement final : public engine::LayoutElement {
public:
    explicit ScaledTextLayoutElement(engine::Handle<engine::Text> text) : _text(std::move(text)) {}

    void measure(engine::Axis axis) override;
    engine::LayoutSizes sizes(engine::Axis axis) const override;

private:
    void onFrame() override;
    float counterScale() const;

    engine::Handle<engine::Text> _text;
    std::string _prevText;
};

}  // namespace kav::ui::utils
