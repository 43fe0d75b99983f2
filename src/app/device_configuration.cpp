/*
 * Fits blur, certificate checks and input sources to the machine. The three types share no state
 * and are called independently of one another.
 */
#include "app/device_configuration.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/touch/input_sources.h"
#include "infrastructure/container/tarvo_context.h"
#include "ui/components/common/mobile_detector.h"
#include "view/globe/camera/blur_to_render_target.h"
#include "view/globe/camera/frame_rate_dependent_blur_disabler.h"

namespace kav::view {

void DeviceConfigurator::setup() const {
    if (engine::platform().isMobile()) {
        _blurToRenderTarget->downsample = 2;
        _blurToRenderTarget->blurIterations = 1;
        _blurToRenderTarget->blurSize = 3;
    }
    // A different test from the one above: a mobile platform on which MobileDetector says no keeps
    // the blur, with the lighter settings just made.
    _blurToRenderTarget->setEnabled(!MobileDetector::isMobile());
}

void DeviceConfigurator::setIOCContext(tarvo::TarvoContext& context) const {
    context.InjectDependencies(_blurDisabler);
}

bool ServerCertificateValidator::Validate(const std::string&, const engine::Certificate& certificate,
                                          const std::vector<engine::Certificate>&, engine::PolicyErrors errors) {
    // The decision rests on the platform's findings alone; the sender and the chain are ignored.
    if (!errors.any()) return true;
    engine::console::log("Certificate validation : Failed to valid certificate (" + certificate.subject + ")");
    return false;
}

void StandaloneInputSourceConfigurator::onCreated() {
    const engine::Platform& platform = engine::platform();
    if (platform.id != engine::PlatformId::WindowsPlayer) return;
    // The argument must match exactly, including case, so "-allowMouse" or "allowmouse" leaves the
    // input sources as they are.
    if (std::count(platform.arguments.begin(), platform.arguments.end(), "allowMouse") == 0) return;
    _touchInputSource->setEnabled(false);
    _mouseInputSource->setEnabled(true);
}

}  // namespace kav::view
