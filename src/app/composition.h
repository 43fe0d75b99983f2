#pragma once

namespace engine {
class Component;
}
namespace tarvo {
class TarvoContext;
}

namespace kav::view {

struct MainValues;

/// Binds every service of the application, each as the engine's platform wants it. `host` runs the routines of the
/// services that are no components. On a platform that cannot convert footprint images, it throws halfway.
void registerServices(tarvo::TarvoContext& context, const MainValues& scene, engine::Component& host);

}  // namespace kav::view
