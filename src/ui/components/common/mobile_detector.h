#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kav::view {

struct MobileDetectorValues {
    float _screenSizeMobileThresholdInInches = 6;
    bool _debugForceMobile = false;  ///< Counts only in an editor.
};

/// Decides once, by the screen's diagonal, between the mobile and the large layout. The scene holds exactly one.
class MobileDetector final : public engine::Component, private MobileDetectorValues {
public:
    using Values = MobileDetectorValues;
    explicit MobileDetector(Values values = {}) : Values(values) { s_instance = this; }

    static bool isMobile() { return s_instance->getIsMobile(); }
    bool getIsMobile();

private:
    bool init() const;

    static inline engine::Handle<MobileDetector> s_instance;
    std::optional<bool> _isMobile;
};

}  // namespace kav::view
