#include "view/globe/camera/blur_to_render_target.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"

namespace kav::view::orbitalPage::camera {

int BlurToRenderTarget::firstBlurPass() const {
    return _blurType == BlurType::SgxGauss ? 3 : 1;
}

void BlurToRenderTarget::onCreated() {
    const int blur = firstBlurPass();
    engine::RenderSystem::current().warmUpEffect(std::make_shared<engine::Material>(_blurShader), {0, blur, blur + 1});
}

void BlurToRenderTarget::onRenderImage(const engine::RenderTexture& frame) {
    if (!checkShaderAndCreateMaterial(_blurShader, _blurMaterial)) return;

    const int width = std::max(frame.width() >> downsample, 1);
    const int height = std::max(frame.height() >> downsample, 1);
    if (!_target || _target->width() != width || _target->height() != height)
        _target = std::make_shared<engine::RenderTexture>(width, height);

    setSpread(0);
    blit(frame, *_target, *_blurMaterial, 0);

    const int firstPass = firstBlurPass();
    const auto halfway = temporary(width, height);
    for (int iteration = 0; iteration < blurIterations; ++iteration) {
        setSpread(iteration);
        blit(*_target, *halfway, *_blurMaterial, firstPass);
        blit(*halfway, *_target, *_blurMaterial, firstPass + 1);
    }
}

void BlurToRenderTarget::setSpread(int iteration) {
    const float spread = blurSize / static_cast<float>(1 << downsample) + static_cast<float>(iteration);
    _blurMaterial->setVector("_Parameter", {spread, -spread, 0, 0});
}

void BlurToRenderTarget::onDisabled() {
    _blurMaterial.reset();
    _target.reset();
}

}  // namespace kav::view::orbitalPage::camera
