#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kav::ui::utils::components::virtualKeyboard {

/// Scales the keyboard to a width in centimetres, or to the screen's where that is less; then it disables itself.
class VirtualKeyboardScaler final : public engine::Component {
public:
    explicit VirtualKeyboardScaler(float maxSizeCm) : _maxSizeCm(maxSizeCm) {}

    /// In place of the screen's density.
    std::optional<float> forceDpi;

    /// The keyboard's width on the screen, in pixels.
    float pixelWidth() const;
    /// The keyboard's height on the screen once scaled, in pixels.
    float pixelHeight() const;
    float pixelsPerCm() const;

private:
    void onFrame() override;

    float _maxSizeCm;
};

}  // namespace kav::ui::utils::components::virtualKeyboard
