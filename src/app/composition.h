#pragma once

#include <memory>

namespace engine {
class Component;
}
namespace tarvo {
class Instantiator;
class TarvoContext;
}  // namespace tarvo
namespace kav::ui::screen {
class ScreenUIControllerProxy;
}

namespace kav::view {

struct MainValues;

/// Binds every service of the root container, each as the engine's platform wants it. `host` runs the routines of
/// the services that are no components. On a platform that cannot convert footprint images, it throws halfway.
/// The content's share of these bindings is `services/content/content_bindings.h`, which the content tests use
/// alone; the one service outside the container, the geocoder, is placed in the scene by `recipes/scene.cpp`.
void registerServices(tarvo::TarvoContext& context, const MainValues& scene, engine::Component& host);

/// The part of that which binds the platform's keyboard. Throws for a platform that has none.
void registerKeyboardService(tarvo::TarvoContext& context, ui::screen::ScreenUIControllerProxy& layout,
                             const std::shared_ptr<tarvo::Instantiator>& instantiator);

}  // namespace kav::view
