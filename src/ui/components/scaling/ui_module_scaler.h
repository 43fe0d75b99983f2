#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kav::ui::utils {

struct DPIScaleStrategyParameters {
    float _scaleStartThreshold = 150;  ///< Below this density nothing is enlarged.
    float _referenceDpi = 150;
    float _maxScreenHeightRatio = 1;
    float _debugDPI = 320;
    bool _debug = false;
    bool _useReferenceHeight = false;  ///< In place of the rectangle's own.
    float _referenceHeight = 500;

    /// What keeps the module at about the same physical size, as far as the screen's height allows.
    float getScale(const engine::RectTransform& rectangle) const;
    /// The same for a module of that height, in units.
    float getScale(float moduleHeight) const;
};

struct UIModuleScalerValues {
    enum class ScaleStrategy { MANUAL, DPI };

    ScaleStrategy _scaleStrategy = ScaleStrategy::DPI;
    DPIScaleStrategyParameters _dpiScaleStrategyParameters;
};

/// Scales a panel or a toolbar as a whole, and counter-scales the texts in it.
class UIModuleScaler final : public engine::Component, private UIModuleScalerValues {
public:
    using Values = UIModuleScalerValues;
    using Values::ScaleStrategy;
    explicit UIModuleScaler(const Values& values = {}) : Values(values) {}

    /// Worked out once, at creation or on first use.
    float moduleScale();
    void forceScale(float scale);

private:
    void onCreated() override { updateScale(); }
    void updateScale();
    void applyScale(float scale) const;

    std::optional<float> _moduleScale;
};

struct PhysicalSizeUIModuleScalerValues {
    float _scaleStartThreshold = 0;  ///< Below this density nothing happens.
    float _widthInCm = 0;
};

/// Gives a module a width in centimetres, once.
class PhysicalSizeUIModuleScaler final : public engine::Component, private PhysicalSizeUIModuleScalerValues {
public:
    static constexpr float INCH_TO_CM = 2.54f;

    using Values = PhysicalSizeUIModuleScalerValues;
    explicit PhysicalSizeUIModuleScaler(const Values& values) : Values(values) {}

private:
    void onFirstFrame() override;
};

}  // namespace kav::ui::utils
