#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kav::ui::utils {

struct DPITransformScalerValues {
    enum class Target { MOBILE = 1, TABLET = 2, BOTH = 3 };

    float _scaleStartThreshold = 150;  ///< Below this density nothing is enlarged.
    float _referenceDpi = 150;
    bool _useTextMeshScalers = true;
    Target _profileTarget = Target::BOTH;
};

/// Enlarges an object that is drawn at one unit to a pixel by the screen's density, once, when it is created.
class DPITransformScaler final : public engine::Component, private DPITransformScalerValues {
public:
    using Values = DPITransformScalerValues;
    using Values::Target;
    explicit DPITransformScaler(const Values& values = {}) : Values(values) {}

    /// 0 until created, and on a device that it is not meant for.
    float moduleScale() const { return _moduleScale; }
    void setModuleScale(float scale) { _moduleScale = scale; }

private:
    void onCreated() override;
    bool isMeantForThisDevice() const;

    float _moduleScale = 0;
};

/// Undoes a scale on the shadowed text mesh of its object, and makes up for it with a larger font.
class TextMeshScaler final : public engine::Component {
public:
    explicit TextMeshScaler(bool disable = false) : _disable(disable) {}

    void init();
    void update(float scale);

private:
    bool _disable;
    std::optional<int> _originalFontSize;
};

}  // namespace kav::ui::utils
