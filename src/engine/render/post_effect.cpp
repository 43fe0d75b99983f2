/*
 * Gives post effects their shared helpers, which pass the work to the device of the current render
 * system. Both forms of `blit` set the target before they draw, since the device draws into the
 * target last set.
 */
#include "engine/render/post_effect.h"

#include "engine/platform/console.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_system.h"

namespace engine {

bool PostEffect::checkShaderAndCreateMaterial(const Shader& shader, std::shared_ptr<Material>& material) {
    // A material made from another shader does not count and is replaced. If the new shader is
    // unsupported, `material` keeps what it held, so callers must go by the returned value.
    if (material && material->shader() == shader) return true;
    if (!RenderSystem::current().device().supports(shader)) {
        console::warning("The post effect " + ToString() + " is not supported, and has been disabled");
        setEnabled(false);
        return false;
    }
    material = std::make_shared<Material>(shader);
    return true;
}

void PostEffect::blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    Device& device = RenderSystem::current().device();
    device.setTarget(&destination);
    device.cover(source, material, pass);
}

void PostEffect::blit(const RenderTexture& source, RenderTexture& destination) {
    Device& device = RenderSystem::current().device();
    device.setTarget(&destination);
    device.copy(source);
}

std::shared_ptr<RenderTexture> PostEffect::temporary(int width, int height) {
    return RenderSystem::current().device().temporary(width, height);
}

}  // namespace engine
