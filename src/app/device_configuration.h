#pragma once

#include "engine/net/certificate_validation.h"
#include "engine/scene/component.h"

namespace engine {
class InputSource;
}
namespace tarvo {
class TarvoContext;
}

/// What is adjusted to the machine at start-up.
namespace kav::view {

namespace orbitalPage::camera {
class BlurToRenderTarget;
class FrameRateDependentBlurDisabler;
}  // namespace orbitalPage::camera

struct DeviceConfiguratorValues {
    engine::Handle<orbitalPage::camera::BlurToRenderTarget> _blurToRenderTarget;
    engine::Handle<orbitalPage::camera::FrameRateDependentBlurDisabler> _blurDisabler;
};

/// Sets the quality of the blur for mobile platforms, and leaves the mobile layout without any.
class DeviceConfigurator final : public engine::Component, private DeviceConfiguratorValues {
public:
    using Values = DeviceConfiguratorValues;
    explicit DeviceConfigurator(Values values) : Values(std::move(values)) {}

    void setup() const;
    void setIOCContext(tarvo::TarvoContext& context) const;
};

struct ServerCertificateValidator {
    /// Accepts a certificate in which the platform has found no fault, and logs the subject of any other. Any thread.
    static bool Validate(const std::string& sender, const engine::Certificate& certificate,
                         const std::vector<engine::Certificate>& chain, engine::PolicyErrors errors);
};

struct StandaloneInputSourceConfiguratorValues {
    engine::Handle<engine::InputSource> _touchInputSource;
    engine::Handle<engine::InputSource> _mouseInputSource;
};

/// Has the Windows player take the mouse instead of the touch screen when it is started with "allowMouse".
class StandaloneInputSourceConfigurator final : public engine::Component,
                                                private StandaloneInputSourceConfiguratorValues {
public:
    using Values = StandaloneInputSourceConfiguratorValues;
    explicit StandaloneInputSourceConfigurator(Values values) : Values(std::move(values)) {}

private:
    void onCreated() override;
};

}  // namespace kav::view
