/*
 * Hands a light to the current render system whenever it is enabled.
 */
#include "engine/render/directional_light.h"

#include "engine/render/render_system.h"

namespace engine {

void DirectionalLight::onEnabled() {
    RenderSystem::current().setLight(*this);
}

}  // namespace engine
