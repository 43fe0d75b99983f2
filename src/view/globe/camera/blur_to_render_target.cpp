/*
 * Shrinks each rendered frame into a small texture and blurs it there, going back and forth
 * between that texture and a temporary one of the same size. Before that, neededArea can narrow
 * the work to what the images registered through showIn display, widened by the blur's reach. It
 * relies on the texture's reference count to notice holders it does not know, so each extra shared
 * pointer kept to the copy matters.
 */
#include "view/globe/camera/blur_to_render_target.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace kav::view::orbitalPage::camera {

int BlurToRenderTarget::firstBlurPass() const {
    return _blurType == BlurType::SgxGauss ? 3 : 1;
}

// Warms up the passes that onRenderImage uses, 0, 1 and 2 or 0, 3 and 4, with a material of its
// own, as _blurMaterial is not made until a frame is rendered.
void BlurToRenderTarget::onCreated() {
    const int blur = firstBlurPass();
    engine::RenderSystem::current().warmUpEffect(std::make_shared<engine::Material>(_blurShader), {0, blur, blur + 1},
                                                 downsample);
}

void BlurToRenderTarget::onRenderImage(const engine::RenderTexture& frame) {
    if (!checkShaderAndCreateMaterial(_blurShader, _blurMaterial)) return;

    const int width = shrunk(frame.width());
    const int height = shrunk(frame.height());
    // A new size gets a new texture, while holders of the old one keep that until they ask
    // target() again. The new one starts with a single owner, so isWanted() is false until
    // somebody takes it.
    if (!_target || _target->width() != width || _target->height() != height)
        _target = std::make_shared<engine::RenderTexture>(width, height);

    setSpread(0);
    blit(frame, *_target, *_blurMaterial, 0);

    const int firstPass = firstBlurPass();
    const auto halfway = temporary(width, height);
    // Two blits an iteration bring the result back into _target. With no iterations the copy is
    // merely shrunk.
    for (int iteration = 0; iteration < blurIterations; ++iteration) {
        setSpread(iteration);
        blit(*_target, *halfway, *_blurMaterial, firstPass);
        blit(*halfway, *_target, *_blurMaterial, firstPass + 1);
    }
}

void BlurToRenderTarget::showIn(const engine::Handle<engine::RawImage>& image) {
    // Callers may register the same image every frame: dead handles are dropped and duplicates
    // skipped, so the list does not grow.
    std::erase_if(_shownIn, [](const auto& shown) { return !shown; });
    if (std::ranges::find(_shownIn, image) == _shownIn.end()) _shownIn.push_back(image);
}

std::optional<engine::Rect> BlurToRenderTarget::neededArea(engine::Vector2 frame) const {
    const engine::Vector2 copy(shrunk(static_cast<int>(frame.x)), shrunk(static_cast<int>(frame.y)));
    if (!_target || copy != engine::Vector2(_target->width(), _target->height())) return std::nullopt;

    std::optional<engine::Rect> shown;
    // Starts at one for _target itself. Two registered images with the copy make three, even if
    // one is disabled; a higher use count means an unknown holder, and the whole frame is needed.
    long holders = 1;
    for (const auto& image : _shownIn) {
        if (!image || image->texture() != _target) continue;
        ++holders;
        if (!image->isActiveAndEnabled()) continue;
        shown = engine::enclosing(shown, engine::screenRectOf(image->rect()));
    }
    // Whoever else holds the copy may show any of it.
    if (holders != _target.use_count() || !shown) return std::nullopt;

    // In texels of the copy: the image's filtering and the shrink's, and then each blur pass's farthest sample.
    float reach = 2;
    // With the defaults the spreads are 1.5 and 2.5, so reach is 2 + 10 + 16 = 28 texels. At half
    // size that is 56 pixels of the frame, and 58 with the extra two.
    for (int iteration = 0; iteration < blurIterations; ++iteration) reach += std::ceil(6 * spread(iteration)) + 1;
    const engine::Vector2 margin = reach * frame / copy + 2.0f;
    const engine::Vector2 low = glm::max(glm::floor(shown->min() - margin), engine::Vector2(0));
    const engine::Vector2 high = glm::min(glm::ceil(shown->max() + margin), frame);
    // An empty area says that nothing is needed, unlike nullopt, which asks for everything.
    if (high.x <= low.x || high.y <= low.y) return engine::Rect{};
    return engine::Rect::between(low, high);
}

float BlurToRenderTarget::spread(int iteration) const {
    return blurSize / static_cast<float>(1 << downsample) + static_cast<float>(iteration);
}

void BlurToRenderTarget::setSpread(int iteration) {
    const float spread = this->spread(iteration);
    _blurMaterial->setVector("_Parameter", {spread, -spread, 0, 0});
}

void BlurToRenderTarget::onDisabled() {
    _blurMaterial.reset();
    _target.reset();
}

}  // namespace kav::view::orbitalPage::camera
