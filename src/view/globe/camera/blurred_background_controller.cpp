/*
 * Hands the blur's current copy to the image again in every frame, since the blur may replace or
 * drop its texture at any time, and picks the darkening colour to match.
 */
#include "view/globe/camera/blurred_background_controller.h"

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "view/globe/camera/blur_to_render_target.h"

namespace kav::view::orbitalPage::camera {

void BlurredBackgroundController::refresh() const {
    const auto blurred = _renderTextureProvider ? _renderTextureProvider->target() : nullptr;
    if (_renderTextureProvider) _renderTextureProvider->showIn(_blurImage);
    _blurImage->setTexture(blurred);
    _blurImage->setEnabled(blurred != nullptr);
    _darkenImage->setColor(blurred ? _darkenImageParameters._blurColor : _darkenImageParameters._noBlurColor);
}

// Releases this holder's share of the copy, so that the blur can find itself unwanted.
void BlurredBackgroundController::onDisabled() {
    if (_blurImage) _blurImage->setTexture(nullptr);
}

}  // namespace kav::view::orbitalPage::camera
